#pragma once

#include <QString>

namespace vestar {

// Copies of the traffic, for whoever has to look into a failure. Nothing reads them back, and one that cannot be
// written is logged and told, and stops nothing.

/// In this running program's own folder of the temporary folder (`g2b.tempfolder`), for its owner's eyes only.
void keepTemporaryCopy(const QString& name, const QString& content);
/// Lets go of this program's folder of those copies, as the program ends and before the folder that holds it goes.
/// The next copy takes one anew.
void dropCopyFolder();
/// In the working folder.
void keepWorkFile(const QString& name, const QString& content);

/// A notice of progress, which is also appended to "g2bcoverage.log" while the working folder has that file.
void showProgress(const QString& text);
/// "004/017"
QString counted(qsizetype index, qsizetype total, int digits);

} // namespace vestar
