#pragma once

#include "measuring.h"

// What each one compares is in docs/speed.md.

namespace vestar {

Comparison measureStart();
Comparison measureMemory();

Comparison measureList();
Comparison measureInvoiceList();
Comparison measureEditor();

Comparison measureSave();
Comparison measureNumberingGap();
Comparison measureNumberingBook();
/// A cash invoice's save after a year of 200,000 cash invoices of its premises typed in any order, against one after
/// a year of 200; on the server that VESTAR_BENCH_SERVER names, where it names one.
Comparison measureNumberingYear();
Comparison measureItemsGrowth();

Comparison measureListGrowth();
Comparison measureLookupGrowth();
Comparison measureInboxGrowth();
Comparison measurePressGrowth();
/// On the server that VESTAR_BENCH_SERVER names, where it names one (Desk::onServerOr()).
Comparison measurePressYears();
Comparison measureTaricGrowth();

Comparison measureIntrastatGrowth();
Comparison measureIntrastatCompileGrowth();

Comparison measureImportGrowth();
Comparison measureImportFileMemory();
Comparison measureImportXmlMemory();
Comparison measureImportSharedTextsMemory();
Comparison measureImportListedSheetsMemory();
/// The process that those measure: reads the file in the format as the invoice import does, or a workbook as its
/// readers do, and prints by how much its resident size grew at the most.
int readFileMeasured(const QString& format, const QString& path);

} // namespace vestar
