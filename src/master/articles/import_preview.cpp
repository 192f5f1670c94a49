/*
 * Shows the prepared rows of an import in a modal window, where the operator can leave rows out,
 * sort them and export them before deciding. The rows are put into a session cursor, and the grid
 * and the "all" box change only the `leftout` mark in it. "PROCEED" copies the unmarked rows to
 * `approved`, which approveImport() returns once the window has closed. Any other way out leaves
 * that list empty.
 */
#include "master/articles/import_preview.h"

#include "app/commands/command_bar.h"
#include "controls/controls.h"
#include "framework/controller/form_controller.h"
#include "master/articles/article_file.h"
#include "master/articles/dialogs.h"
#include "master/articles/tables.h"

namespace vestar {
namespace {

// This only binds a name and reads nothing, so it doesn't matter whether tables.cpp has
// constructed the object yet.
const ImportedArticles& imported = importedArticles;

std::vector<GridColumn> previewColumns() {
    // What the operator decides by comes first.
    std::vector<GridColumn> columns{GridColumn::editable(imported.leftout),
                                    imported.articlecode,
                                    GridColumn(imported.hr_name).wide(64),
                                    GridColumn(imported.suppliername).wide(40),
                                    imported.catalogueid,
                                    imported.commodcode,
                                    imported.ctyorigname,
                                    imported.sumeadesc};
    // The remaining columns follow in their declared order, and those placed above are skipped by
    // name. A column added to ImportedArticles therefore appears here by itself.
    for (const DeclaredColumn* column : imported.declaredColumns()) {
        if (std::ranges::find(columns, column->name, &GridColumn::name) == columns.end())
            columns.emplace_back(*column);
    }
    return columns;
}

struct PreviewView : Container {
    Grid grid{imported, {.localNavigation = true}};
    CheckField all{ColumnSpec{"all", ColumnType::Logical}, {.caption = "Uvezi sve"}};

    PreviewView() : Container("view") {
        grid.setColumns(previewColumns());
        // Grey text marks a row that is left out and bold one that is new; a row can be both.
        grid.setRowStyle([](const Record& row) {
            return CellStyle{.foreground = row[imported.leftout] ? QColor(Qt::gray) : QColor(),
                             .bold = row[imported.newarticle]};
        });
        all.assign(true);
        // The box says "import" while the column says "leave out", hence the negation: clearing
        // the box sets `leftout` in all rows, and single rows can then be taken back in.
        all.onEdited = [this] {
            grid.boundCursor()->updateAll([&](Record& row) { row.set(imported.leftout, !all.value().logical()); });
        };
        setScrollingContent(
            Column{grid, Row{all, commandButton("cmdexpxml"), Stretch{},
                             commandButton(Command::captioned("cmdok", "RADI").sending("PROCEED")),
                             commandButton(Command::captioned("cmdcancel", "ODUSTANI").sending("EXIT"))}});
    }
};

class ImportPreview : public FormController {
public:
    explicit ImportPreview(const QList<Record>& rows) {
        Cursor& shown = session().create(imported);
        for (const Record& row : rows)
            shown.append(row);
        shown.first();
        selectCursor(imported);

        setCaption(articleImportCaption);
        setView(new PreviewView);
        window().resize(1080, 560);
        clearKeys();
        onKey(Qt::Key_Escape, "EXIT");
        onTask("ORDERSET", [&shown](const Task& task) {
            const OrderParam order = OrderParam::fromRecord(task.parameter);
            shown.setOrder({{order.field, order.descending}});
        });
        // The rows are taken before the form exits, because `approved` is all that approveImport()
        // reads afterwards. "EXIT", sent by Escape and "ODUSTANI", doesn't fill it.
        onTask("PROCEED", [this] {
            approved = keptRows();
            return exitForm();
        });
    }

    bool exportForm(const SourceRef&, const Record&) override {
        const auto choice = askPreviewExportChoice();
        if (!choice)
            return true;
        // The export starts from the rows that would be imported, so "Sve" also omits those left
        // out, and "Samo nove" further drops those that match a stored article.
        QList<Record> rows = keptRows();
        if (choice->onlyNew)
            rows.removeIf([](const Record& row) { return !row[imported.newarticle]; });
        std::vector<ColumnSpec> columns = articleFileColumns();
        // The file columns come from `articles`, which has no such mark, so it is added as the
        // last one.
        columns.push_back(imported.newarticle);
        saveAs(choice->format, articleFile(choice->format, "curarticles_exp", columns, rows).value());
        return true;
    }

    /// Marks are no unsaved work.
    void setUpdatedStatus(bool, Node*) override {}

    QList<Record> approved;

private:
    QList<Record> keptRows() const {
        Cursor kept = cursor(imported);
        // Clearing the order gives the rows as they were appended, however "ORDERSET" has sorted
        // the grid. ArticleImport::match() depends on it, since the first row to claim a free
        // article gets it.
        kept.setOrder({});
        kept.setFilter([](const Record& row) { return !row[imported.leftout]; });
        return kept.rows();
    }
};

} // namespace

QList<Record> approveImport(const QList<Record>& rows) {
    const auto preview = makeController<ImportPreview>(rows);
    preview->bindControls();
    preview->showModal();
    return preview->approved;
}

} // namespace vestar
