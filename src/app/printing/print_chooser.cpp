/*
 * Lists the forms that a document offers, each with a tick and a number of copies, and turns the
 * ticked rows into print jobs. "CHOOSE" fills the cursor printman_obr and keeps the offers
 * themselves in m_offers. "PRINT" and "PRINTPREVIEW" read the ticks and copies back from that
 * cursor and find the rest of each job in m_offers by form id, so they have nothing to print
 * before "CHOOSE" has run. Each job then goes to the component that its own offer's factory
 * provides.
 */
#include "app/printing/print_chooser.h"

#include "app/printing/print_manager.h"
#include "app/printing/tables.h"
#include "controls/controls.h"
#include "framework/look/icons.h"
#include "platform/diagnostics/error.h"
#include "platform/report/paper/printers.h"

namespace vestar {
namespace {

struct ChooserView : Container {
    Grid forms{printman_obr, {.rows = 6, .localNavigation = true}};
    Button print{"cmdprint", "&Ispis", [this] { execTask("PRINT"); }};
    Button preview{"cmdpreview", "&Pregled", [this] { execTask("PRINTPREVIEW"); }};

    ChooserView() {
        forms.setColumns({GridColumn::editable(printman_obr.recsel).titled(""),
                          GridColumn(printman_obr.naziv).titled("Naziv dokumenta ").wide(50),
                          GridColumn::editable(printman_obr.copies).titled("Prim. ")});
        print.setIcon(icon("print"));
        // The chooser takes Ctrl+P itself, beside the access keys of both.
        print.showKey(Qt::CTRL | Qt::Key_P);
        preview.setIcon(icon("preview"));
        forms.setMinimumWidth(480);
        arrange(*this, Column{forms, Row{Stretch{}, print, preview}}, {10, 10, 10, 10});
    }
};

} // namespace

PrintChooser::PrintChooser() {
    setCaption("Ispis dokumenta");
    setPlacement(Placement::Window);

    onTask("CHOOSE", [this](const Task& task) {
        if (const auto* offers = task.detailAs<PrintData>())
            choose(*offers);
    });
    onTask("PRINT", [this] { return printTicked(false); });
    onTask("PRINTPREVIEW", [this] { return printTicked(true); });
    clearKeys();
    onKey(Qt::CTRL | Qt::Key_P, "PRINT");
    onKey(Qt::Key_Escape, "EXIT");
}

void PrintChooser::postInit() {
    setView(new ChooserView);
    FormController::postInit();
}

// Only "RELOAD" and "EXIT" reach FormController. For any other name the first half is already
// true, so the task counts as done and nothing happens.
bool PrintChooser::standardTask(const Task& task) {
    return (task.name != "RELOAD" && task.name != "EXIT") || FormController::standardTask(task);
}

// A row holds only what the grid shows and the form id; the factory, the key and the report
// parameters stay behind in m_offers for printTicked().
void PrintChooser::choose(const PrintData& offers) {
    m_offers = offers;
    Cursor& list = cursor(printman_obr);
    list.clear();
    for (const PrintOffer& offer : offers) {
        list.append({{printman_obr.recsel, offer.recSel},
                     {printman_obr.naziv, modelAs<PrintManagerModel>().jobFor(offer).naziv},
                     {printman_obr.id_obr, offer.formId},
                     {printman_obr.copies, offer.copies}});
    }
    list.first();
}

bool PrintChooser::printTicked(bool preview) {
    const QList<Record> rows = cursor(printman_obr).rows();
    const auto ticked = [](const Record& row) { return bool(row[printman_obr.recsel]); };
    // A workstation without a printer is told so once, not once for each form.
    if (!preview && std::ranges::any_of(rows, ticked))
        installedPrinters();
    bool allPrinted = true;
    for (const Record& row : rows) {
        if (!ticked(row))
            continue;
        // The message takes it that an id in a row differs from its offer's only when it was too
        // long for the 20 characters of id_obr.
        const auto offer = std::ranges::find(m_offers, row[printman_obr.id_obr], &PrintOffer::formId);
        if (offer == m_offers.end())
            throw Error(QString("Oznaka obrasca %1 je preduga.").arg(row[printman_obr.id_obr]));
        // jobFor() fills in the offer's copies; the row's number, which the operator may have
        // edited, replaces them.
        PrintJob job = modelAs<PrintManagerModel>().jobFor(*offer);
        job.copies = int(row[printman_obr.copies].toInteger());
        job.preview = preview;

        links().addExternal("prnjobid", offer->factory);
        const Component printer = links().doComp("prnjobid");
        // The right side of &= runs even when allPrinted is already false, so later forms get
        // their turn; && would skip them. With nothing ticked the result stays true.
        allPrinted &= printer && printer->execTask("PRINT", {}, job);
    }
    return allPrinted;
}

} // namespace vestar
