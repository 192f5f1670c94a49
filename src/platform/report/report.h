#pragma once

#include "platform/expression/scope.h"
#include "platform/report/paper/pages.h"

#include <memory>

namespace vestar {

/// One run of a template. Templates are described in docs/reports.md.
struct ReportRun {
    QString templatePath;
    /// The alias of the cursor that the report runs over. With none, the template names its cursors itself.
    QString cursor;
    /// "FOR condition", "WHILE condition", both, or a bare condition.
    QString forWhile;
    /// "ALL", "REST", "NEXT n" or "RECORD n". Empty is "ALL", or "REST" with a WHILE condition.
    QString scope;
    /// Only these pages are kept, under the numbers that they have in the whole report.
    int startPage = 1;
    int endPage = 9999;
    /// Lines that override the template's paper; see PageSetup::apply().
    QString setupLines;
};

/// Lays a report out, for writePdf(), print() or a preview. The cursors are left where they were, and the pages no
/// longer depend on them. `names` gives the template its variables and print functions.
///
///     auto pages = layOutReport({.templatePath = path, .cursor = "curspecgua"}, session);
///     writePdf(*pages, "jamstva.pdf");
///
/// Throws Error; a fault of the template is a ParseError with its file and line.
std::shared_ptr<const Pages> layOutReport(const ReportRun& run, const DataSession& session,
                                          const Scope& names = Scope());

} // namespace vestar
