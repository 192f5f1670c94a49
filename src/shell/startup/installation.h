#pragma once

#include <QStringList>

namespace vestar {

class Program;

enum class Contents {
    Starter,    ///< code lists, a blank company and one business unit
    SampleFirm, ///< code lists, and the sample firm with its units and operators
    Sample      ///< the whole sample office
};

/// Makes a work area in a file or on a server, or adds to one what it lacks, and leaves it open in `program`. The
/// initial administrator is added when the installation names one. The sample goes only into a work area that has
/// no company yet. Returns what it changed of the work area's tables, one line each: "dodano: tablica g2blisted".
QStringList installWorkArea(Program& program, const QString& location, Contents contents);

} // namespace vestar
