/*
 * Builds two windows over lists in the wizard's session, one of new partners and one of new
 * articles. Both use the same form class, which is given a Layout, the grid's columns and a
 * function that decides what saving means. For partners that function stores the whole list row by
 * row; for articles it opens the article editor filled from the current row. Typing changes the
 * shared list at once, whether or not anything is saved.
 */
#include "intrastat/import/new_codes.h"

#include "app/commands/command.h"
#include "controls/commands/button.h"
#include "controls/containers/container.h"
#include "controls/containers/layout.h"
#include "controls/grid/grid.h"
#include "framework/controller/form_controller.h"
#include "framework/procedures/data_access.h"
#include "intrastat/import/goods_receipts.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/sql/batch.h"
#include "platform/values/guid.h"
#include "platform/xml/xml_writer.h"

namespace vestar {
namespace {

/// A grid over one of the lists, with an export and a save under it.
class NewCodesForm : public FormController {
public:
    NewCodesForm(const Controller& wizard, const Layout& list, const std::vector<GridColumn>& columns,
                 const QString& caption, std::function<void(Cursor&)> save)
        : m_list(list) {
        // Comes before the cursor is selected, so that the form works on the wizard's own list and
        // not on one of its own.
        shareSession(wizard);
        selectCursor(list);
        setPlacement(Placement::Window);
        setCaption(caption);
        auto* view = new Container("view");
        auto* grid = new Grid(list, {.name = "grid1", .localNavigation = true});
        grid->setColumns(columns);
        auto* exporting = new Button("Cmdexport1", "Izvoz", [this] { exportList(); });
        exporting->setToolTip("Izvoz podataka u datoteku.");
        // The cursor is fetched at each press, so the save sees the rows as they stand then.
        auto* saving = new Button("Cmdsave1", "Snimi", [this, save = std::move(save)] { save(cursor(m_list)); });
        saving->setToolTip("Snimi (Ctrl + S )");
        // The result of commandKey() is dereferenced at once, so a button added here needs an
        // object name for which there is a key.
        for (Button* button : {exporting, saving})
            button->setKey(*commandKey(button->objectName()));
        view->setContent(Column{grid, Row{Stretch{}, exporting, saving}});
        setView(view);
        window().resize(900, 420);
        // Clearing comes first; after onKey() it would take Escape away again.
        clearKeys();
        onKey(Qt::Key_Escape, "EXIT");
    }

    /// What is typed is already in the wizard's list: the form closes without asking.
    void setUpdatedStatus(bool, Node*) override {}

private:
    void exportList() {
        const QString path = prompts().chooseFileToSave({.title = "Unesite naziv datoteke", .extension = "xml"});
        if (path.isEmpty())
            return;
        // The columns come from the layout and not from the grid, so the file also holds fields
        // that the window does not show, such as the partners' ownerid.
        writeFile(path, encodeXmlCp1250(rowsToXml(m_list.columnSpecs(), cursor(m_list).rows())));
    }

    // Held by reference, so the layout must outlive the form.
    const Layout& m_list;
};

} // namespace

Component newPartnersForm(const Controller& wizard) {
    const CurNewB2bPartners& p = curnewb2bpartners;
    const std::vector<GridColumn> columns{p.partnercode,
                                          GridColumn::editable(p.partnerid),
                                          GridColumn::editable(p.partnername),
                                          GridColumn::editable(p.partnerstrandnum),
                                          GridColumn::editable(p.partnerpostcode),
                                          GridColumn::editable(p.partnercity),
                                          GridColumn::editable(p.partnerctycode),
                                          GridColumn::editable(p.partnerctyname),
                                          GridColumn::editable(p.dlvtermcode),
                                          GridColumn::editable(p.dlvplacecode)};
    const auto save = [](Cursor& list) {
        // Each code is stored on its own, so that one that is refused keeps none of the others from being stored.
        Unstored unsaved;
        for (const Record& row : list.rows()) {
            const QString code = row[curnewb2bpartners.partnercode].trimmed();
            // A row without an owner or a code is passed over, and the warning below does not
            // mention it.
            if (row[curnewb2bpartners.ownerid].trimmed().isEmpty() || code.isEmpty())
                continue;
            // The new GUID goes into a copy, so the row in the list does not change.
            const PutResult put = dbPutObjByObjId("b2bpartners", {}, Record(row).set("cguid", getGuid()));
            unsaved.took(code, put.failure, put.outcomeUnknown);
        }
        if (!unsaved.isEmpty())
            tell(unsaved.toldUnder("Nisu snimljene šifre dobavljača:"), Question::Icon::Warning, "Novi partneri");
    };
    const auto form = makeController<NewCodesForm>(wizard, p, columns, "Novi partneri", save);
    form->bindControls();
    return form;
}

Component newArticlesForm(const Controller& wizard) {
    const CurNewArticles& a = curnewarticles;
    const std::vector<GridColumn> columns{
        GridColumn::editable(a.articlecode).titled("Šifra"),  GridColumn(a.commodcode).titled("Tar.br."),
        GridColumn(a.orig_name).titled("Naziv (originalni)"), GridColumn(a.ctyorigcode).titled("Zem. pod."),
        GridColumn(a.supplierid).titled("Id dobavljača"),     GridColumn(a.suppliername).titled("Naziv dobavljača")};
    // Unlike the partners' save, this takes the current row alone and stores nothing itself.
    const auto save = [](Cursor& list) {
        const Component editor = doCompFactory("editor", "factory", "articles");
        auto* form = dynamic_cast<FormController*>(editor.get());
        // When the factory gives no such form, or addForm() does not succeed, the save ends here
        // without a message.
        if (!form || !form->addForm())
            return;
        // The new article keeps its own keys; the operator checks it and saves it there.
        Record values = list.hasRow() ? list.row() : Record();
        for (const char* key : {"uq_id", "cguid", "puq_id", "pcguid"})
            values.remove(key);
        // Starts from the editor's fresh row and overwrites the fields that the list has too; list
        // fields that the article lacks are dropped. The row is assigned before show(), so that
        // the window opens already filled.
        Record article = form->cursor().row();
        for (const QString& name : values.names()) {
            if (article.has(name))
                article.set(name, values.value(name));
        }
        form->cursor().assign(article);
        form->show();
    };
    const auto form = makeController<NewCodesForm>(wizard, a, columns, "Novi artikli", save);
    form->bindControls();
    return form;
}

} // namespace vestar
