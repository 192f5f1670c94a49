#pragma once

#include "guarantees/controls/catalogue.h"
#include "master/code_lists/code_and_name.h"

namespace vestar {

/// A customs office, country or mode of transport with its name. A code that is accepted without being in its list
/// has no name. It sends no UpdateRuledObjects note.
///
///     NamedCode departure{gdhead.depcustoffrefnum, gdhead.depcustoffname, ctl::depCustOff};
struct NamedCode : CodeAndName {
    /// `nameWidth` is in characters.
    NamedCode(const Text& code, const Text& name, const NamedCodeOptions& options, int nameWidth = 22);
};

} // namespace vestar
