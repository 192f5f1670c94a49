#pragma once

#include "platform/report/paper/pages.h"

#include <memory>

namespace vestar {

inline constexpr char reportPreviewCaption[] = "Pregled dokumenta";
inline constexpr char pdfPreviewCaption[] = "Pregled i ispis dokumenata u PDF formatu";

/// Shows the pages in a maximised modal window, and returns when the operator has closed it. See DocumentView for
/// the printer and the document's number.
void showDocument(std::shared_ptr<const Pages> pages, const QString& caption, const QString& printerName = {},
                  const QString& documentNumber = {});

/// Prints every page without a question, and says so in a passing notice. Throws Error.
void printAll(const Pages& pages, const QString& printerName = {}, int copies = 1);

} // namespace vestar
