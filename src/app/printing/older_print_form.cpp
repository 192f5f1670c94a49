#include "app/printing/older_print_form.h"

#include "app/printing/print_controller.h"
#include "app/printing/tables.h"
#include "controls/containers/container.h"
#include "controls/grid/grid.h"
#include "controls/older/data_formset.h"
#include "controls/older/task_buttons.h"
#include "data/database/db.h"
#include "data/texts/ini_text.h"
#include "framework/context/app.h"
#include "platform/report/paper/printers.h"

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
    Text tip{this, "tip", 10};
    Memo dataenv{this, "dataenv"};
};
const PrintTemplates printTemplates;

} // namespace

OlderPrintForm::OlderPrintForm() {
    session().create(printTemplates);
    onTask("LIST", [this](const Task& task) {
        if (const auto* caller = task.detailAs<std::weak_ptr<Controller>>())
            m_caller = *caller;
        list(task.parameter.value("cObrasci").text());
    });

    auto* grid = new Grid(printTemplates, {.name = "frmbrowse", .rows = 6});
    grid->setColumns({GridColumn::editable(printTemplates.recsel), GridColumn(printTemplates.naziv).wide(36).skipped(),
                      GridColumn::editable(printTemplates.br_prim)});
    grid->setEditable(true);
    // Room for a template's whole name beside its tick and copies.
    grid->setMinimumWidth(grid->fontMetrics().averageCharWidth() * 56);
    auto* preview = new QCheckBox("Pregled prije ispisa");
    preview->setObjectName("chkpreviewdoc");
    auto* print = new Button("Xcmdstddisable1", "Ispis", [this, preview] {
        setProperty("lpreviewdoc", preview->isChecked());
        printTicked();
        exitForm();
    });
    auto* view = new Container("printman");
    view->setContent(Column{*grid, *preview, Row{*print, taskButton(OlderTask::Exit)}});
    setView(view);
    setCaption("Ispis");
    setPlacement(Placement::Window);
    bindControls();
}

void OlderPrintForm::list(const QString& templates) {
    Cursor& list = cursor(printTemplates);
    list.clear();
    for (const QString& id : templates.split(';')) {
        const QList<Record> found =
            db().rows(Sql{"SELECT naziv, br_prim, tip, dataenv FROM obrasci WHERE id_obr = ?", {id.trimmed()}});
        if (found.isEmpty())
            continue;
        const Record& row = found.first();
        list.append({{printTemplates.recsel.name, true},
                     {printTemplates.naziv.name, row.value("naziv")},
                     {printTemplates.id_obr.name, id.trimmed()},
                     {printTemplates.br_prim.name, row.value("br_prim")},
                     {printTemplates.tip.name, row.value("tip")},
                     {printTemplates.dataenv.name, row.value("dataenv")}});
    }
    list.first();
    refreshForm();
}

int OlderPrintForm::printTicked() {
    const auto caller = std::dynamic_pointer_cast<DataFormset>(m_caller.lock());
    if (!caller)
        return 0;
    Cursor& list = cursor(printTemplates);
    const QString workstation = app().machineId.trimmed();
    int printed = 0;
    for (int position = 0; position < list.count(); ++position) {
        const Record& row = list.at(position);
        if (!row.value("recsel").logical())
            continue;
        const QString id = row.value("id_obr").text().trimmed();
        if (caller->openPrintData(id)) {
            const QList<Record> choice = db().rows(
                Sql{"SELECT id_obl, id_prn FROM prn_path WHERE owner_id = ? AND owner_type = ? AND id_obr = ?",
                    {workstation, "M", id}});
            if (choice.isEmpty()) {
                // The workstation's first use of the template: the next run prints it as it comes.
                insertRow(db(), prn_path,
                          {{prn_path.owner_id, workstation}, {prn_path.owner_type, "M"}, {prn_path.id_obr, id}});
            } else {
                PrintJob job{.idObr = id, .naziv = row.value("naziv").text()};
                job.idObl = choice.first().value("id_obl").text().trimmed();
                if (job.idObl.isEmpty())
                    job.idObl = standardVariant;
                job.idPrn = choice.first().value("id_prn").text().trimmed();
                if (job.idPrn.isEmpty())
                    job.idPrn = printers().defaultName();
                const QList<Record> variant = db().rows(
                    Sql{"SELECT tip, rptfile, obr_data FROM obl_obr WHERE id_obr = ? AND id_obl = ?", {id, job.idObl}});
                if (!variant.isEmpty()) {
                    job.tip = variant.first().value("tip").text();
                    job.rptFile = variant.first().value("rptfile").text();
                    job.setupLines = variant.first().value("obr_data").text();
                }
                job.copies = std::max(1, int(row.value("br_prim").integer()));
                job.preview = property("lpreviewdoc").logical();
                const Value startSelect = iniToRecord(row.value("dataenv").text()).value("cStartSelect");
                const QString alias = startSelect.isNull() ? caller->defaultAlias() : startSelect.text().trimmed();
                const auto printer = makeController<PrintController>();
                printer->session().put(caller->cursor(alias));
                printer->selectCursor(alias);
                if (printer->execTask("PRINT", {}, job))
                    ++printed;
            }
        }
        caller->closePrintData(id);
    }
    list.first();
    return printed;
}

} // namespace vestar
