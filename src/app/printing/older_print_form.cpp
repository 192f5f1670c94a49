/*
 * Lists print templates in a grid and hands the ticked rows to printOlderForms. The list is filled
 * either by the task "LIST", which remembers a calling formset, or by offer, which stores a
 * finished request. Both go through list, which rebuilds the cursor behind the grid, and both set
 * m_settings before it, since the initial ticks come from there. At "Ispis", printTicked turns
 * whichever source is present into one request.
 */
#include "app/printing/older_print_form.h"

#include "app/printing/older_print_manager.h"
#include "controls/containers/container.h"
#include "controls/grid/grid.h"
#include "controls/metrics.h"
#include "controls/older/data_formset.h"
#include "controls/older/task_buttons.h"

#include <QCheckBox>

namespace vestar {
namespace {

/// The print form's list of templates.
struct PrintTemplates : Layout {
    PrintTemplates() : Layout("printman_obr") {}
    Logical recsel{this, "recsel", {.caption = " "}};
    Text naziv{this, "naziv", 40, {.caption = "Naziv"}};
    Text id_obr{this, "id_obr", 20};
    Number br_prim{this, "br_prim", 2, 0, {.caption = "Br. prim."}};
};
// The one instance through which the constructor, list and printTicked reach the same cursor.
const PrintTemplates printTemplates;

} // namespace

OlderPrintForm::OlderPrintForm() {
    session().create(printTemplates);
    // The formset is held weakly, so the form does not keep it alive. Dropping the request and
    // resetting the settings undoes an earlier offer: rows start ticked, and the form closes after
    // printing.
    onTask("LIST", [this](const Task& task) {
        if (const auto* caller = task.detailAs<std::weak_ptr<Controller>>())
            m_caller = *caller;
        m_request.reset();
        m_settings = {};
        list(task.parameter.value("cObrasci").text().split(';'));
    });

    auto* grid = new Grid(printTemplates, {.name = "frmbrowse", .rows = 6});
    const int tick = 17, name = 290, copies = 73;
    grid->setColumns({GridColumn::editable(printTemplates.recsel).pixelsWide(tick),
                      GridColumn(printTemplates.naziv).pixelsWide(name).skipped(),
                      GridColumn::editable(printTemplates.br_prim).pixelsWide(copies)});
    grid->setEditable(true);
    // The columns' 17 + 290 + 73 and 15 more make 395, converted to screen pixels.
    grid->setMinimumWidth(screenPixels(*grid, tick + name + copies + 15));
    auto* preview = new QCheckBox("Pregled prije ispisa");
    preview->setObjectName("chkpreviewdoc");
    auto* print = new Button("Xcmdstddisable1", "Ispis", [this, preview] {
        // Stored before printTicked, which reads the preview choice from this property and not
        // from the check box.
        setProperty("lpreviewdoc", preview->isChecked());
        printTicked();
        if (m_settings.closesAfterPrint)
            exitForm();
    });
    print->showKey(Qt::CTRL | Qt::Key_P);
    // Clicking the button gives Ctrl+P the same path as the mouse, including the closing of the
    // form.
    onKey(Qt::CTRL | Qt::Key_P, [print] { print->click(); });
    auto* view = new Container("printman");
    view->setContent(Column{grid, preview, Row{print, taskButton(OlderTask::Exit)}});
    setView(view);
    setCaption("Ispis");
    setPlacement(Placement::Window);
    bindControls();
}

void OlderPrintForm::offer(const OlderPrintRequest& request, OlderPrintFormSettings settings) {
    // A remembered formset would take precedence over the request in printTicked, so it has to go.
    m_caller.reset();
    m_request = request;
    m_settings = settings;
    list(request.formIds);
}

// Replaces the whole list, so ticks and changed copies are lost. Ids without a row in `obrasci` do
// not appear.
void OlderPrintForm::list(const QStringList& templates) {
    Cursor& list = cursor(printTemplates);
    list.clear();
    for (const Record& row : offeredOlderForms(templates))
        list.append({{printTemplates.recsel.name, m_settings.ticked},
                     {printTemplates.naziv.name, row.value("naziv")},
                     {printTemplates.id_obr.name, row.value("id_obr")},
                     {printTemplates.br_prim.name, row.value("br_prim")}});
    list.first();
    refreshForm();
}

int OlderPrintForm::printTicked() {
    // A formset is asked again at each print, since it may have gone since it opened the form.
    const auto caller = std::dynamic_pointer_cast<DataFormset>(m_caller.lock());
    // Works on a copy, so a request built from the formset is not kept for the next print.
    std::optional<OlderPrintRequest> request = m_request;
    if (caller)
        request =
            OlderPrintRequest{.session = &caller->session(),
                              .defaultCursor = caller->defaultAlias(),
                              .preparePrintData = [&caller](const QString& id) { return caller->openPrintData(id); },
                              .closePrintData = [&caller](const QString& id) { caller->closePrintData(id); }};
    if (!request || !request->session)
        return 0;
    Cursor& list = cursor(printTemplates);
    // Choices are collected before the first form prints, so printing does not depend on the
    // cursor's position.
    QList<OlderPrintChoice> ticked;
    for (const Record& row : list.rows())
        if (row.value("recsel").logical())
            ticked.append({.formId = row.value("id_obr").text(),
                           .name = row.value("naziv").text(),
                           .copies = int(row.value("br_prim").integer())});
    const int printed = printOlderForms(ticked, property("lpreviewdoc").logical(), *request);
    list.first();
    return printed;
}

} // namespace vestar
