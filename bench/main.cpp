// usage: vestar-bench [FIGURE...]
// Makes its work areas in the working folder, or uses those that are there, and prints "name ratio" for each figure.
// The medians go to the standard error stream. Exits with 1 when a ratio is over its limit.

#include "desk.h"
#include "figures.h"
#include "platform/diagnostics/error_log.h"
#include "shell/startup/font_configuration.h"

#include <cstdio>

using namespace vestar;

namespace {

// Passes when its ratio is at most `limit`. The unit only labels the medians on the standard error
// stream.
struct Figure {
    const char* name;
    double limit;
    Comparison (*measure)();
    const char* unit = "ms";
};

// Measured in this order, whatever the order of the arguments. A limit near 1 asks for a time that
// hardly depends on size: numbering-year compares 200,000 invoices with 200 and allows 1.3.
const Figure figures[] = {
    {"start", 3, measureStart},
    {"memory", 3, measureMemory, "MB"},
    {"list", 2, measureList},
    {"list-growth", 1.3, measureListGrowth},
    {"editor", 2.5, measureEditor},
    {"save", 4, measureSave},
    {"items-growth", 12, measureItemsGrowth},
    {"lookup-growth", 1.5, measureLookupGrowth},
    {"inbox-growth", 1.5, measureInboxGrowth},
    {"press-growth", 1.2, measurePressGrowth},
    {"press-years", 1.3, measurePressYears},
    {"taric-growth", 1.5, measureTaricGrowth},
    {"intrastat-growth", 120, measureIntrastatGrowth},
    {"intrastat-compile-growth", 120, measureIntrastatCompileGrowth},
    {"import-growth", 12, measureImportGrowth},
    {"import-file-memory", 2, measureImportFileMemory, "MB"},
    {"import-xml-memory", 2, measureImportXmlMemory, "MB"},
    {"import-sst-memory", 10, measureImportSharedTextsMemory, "MB"},
    {"import-sheets-memory", 10, measureImportListedSheetsMemory, "MB"},
    {"invoice-list", 2, measureInvoiceList},
    {"numbering-gap", 3, measureNumberingGap},
    {"numbering-book", 2, measureNumberingBook},
    {"numbering-year", 1.3, measureNumberingYear},
};

bool holds(const Figure& figure) {
    const Comparison result = figure.measure();
    // The unrounded ratio decides: 1.304 against a limit of 1.3 prints as 1.30 and is over.
    const bool withinLimit = result.ratio() <= figure.limit;
    std::printf("%s %.2f\n", figure.name, result.ratio());
    // giveUp leaves through _Exit, which need not write out buffered output, so each line is
    // flushed before a later figure can fail.
    std::fflush(stdout);
    std::fprintf(stderr, "    %.2f %s against %.2f, %s the limit of %g. %s\n", result.ours, figure.unit, result.against,
                 withinLimit ? "within" : "OVER", figure.limit, qUtf8Printable(result.detail));
    return withinLimit;
}

int measure(const QStringList& names) {
    // Checked before the areas are made, so that a mistyped name ends the run early.
    for (const QString& name : names)
        require(std::ranges::count(figures, name, &Figure::name), "the name of a figure, not " + name);
    makeArea(smallArea);
    makeArea(largeArea);

    bool allHold = true;
    for (const Figure& figure : figures) {
        // &= calls holds even after a figure was over its limit, where && would skip the rest.
        if (names.isEmpty() || names.contains(figure.name))
            allHold &= holds(figure);
    }
    return allHold ? 0 : 1;
}

// Ends the process from any depth, without running destructors. The 2 tells a run that broke off
// from one that was over a limit.
[[noreturn]] void giveUp(const QString& reason) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
    std::_Exit(2);
}

} // namespace

int main(int argc, char** argv) {
    readFontConfigurationAhead(); // as the program's own start does
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    DefaultAnswers prompts;
    errorLog::setObserver(giveUp);
    try {
        // value gives an empty string for a missing argument, so a run without arguments goes on
        // to measure every figure.
        if (arguments.value(0) == "--read-file")
            return readFileMeasured(arguments.value(1), arguments.value(2));
        return measure(arguments);
    } catch (const std::exception& error) {
        giveUp(error.what());
    }
}
