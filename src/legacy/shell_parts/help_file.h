#pragma once

#include <QString>

namespace vestar {

/// The help of the older forms: its file, and whether it is on. Nothing in the program opens it.
struct Help {
    QString file; ///< with its folder
    bool on = false;
};
Help& help();

/// Switches help on with a copy of the help file in the user's own data folder, made when missing and renewed when it
/// was last changed before the day on which the help file was; help itself may already be that copy. A help file
/// that does not exist switches help off. Throws Error when the copy cannot be written.
void setHelpFile();

} // namespace vestar
