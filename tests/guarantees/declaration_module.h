#pragma once

#include "support/office.h"

namespace vestar {

/// An office with a document of the tests' own, whose form places every control of the declarations. The register
/// holds "KUNA" (no currency), "EURO" and "DRUGI", each of another holder.
struct DeclarationOffice : testing::Test {
    DeclarationOffice();

    /// The editor of a new document.
    Screen start();
    /// Presses Ctrl+S and gives the stored row; an empty one when the save was refused.
    Record save(const Screen& editor);

    Office office;
};

} // namespace vestar
