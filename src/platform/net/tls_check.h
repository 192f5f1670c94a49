#pragma once

#include <QString>

namespace vestar {

/// The program beside the executable that tells whether TLS can be had (tlsAvailable()).
constexpr char tlsCheckProgram[] = "vestar-has-tls";

/// Whether TLS can be had at all on this workstation. A process of its own asks the network plugin, so that the
/// program does not hold the network and TLS libraries, some 5 MB, until it talks to a server; where that process
/// cannot answer yes, the plugin is asked here, which gives the answer, or throws Error naming `feature` when the
/// plugin is missing. `checkProgram` is the asking program, in the executable's folder unless its path is whole.
bool tlsAvailable(const QString& feature, const QString& checkProgram = tlsCheckProgram);

} // namespace vestar
