/*
 * Runs a list around two things: the current row, on which tasks work, and the search box, whose
 * condition becomes a filter of the model. A search passes through two steps, storing the
 * condition and reading the rows, and m_searchIsUnread marks the time between them. Tasks that
 * work on the grid leave the box first, so that what was typed is stored before they run.
 * Callbacks from linked components then decide whether a single row is read again or a pick list
 * comes back to the front.
 */
#include "app/list/browser_controller.h"

#include "app/list/search_box.h"
#include "data/dictionary/dictionary.h"
#include "framework/context/app.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

#include <QCheckBox>
#include <QDir>
#include <QScopeGuard>

using namespace std::chrono_literals;

namespace vestar {
namespace {

/// The tasks that go to the linked component of the same name.
bool isHandedOver(const QString& task) {
    return task == "NEW" || task == "EDIT" || task == "DELETE";
}

/// As the grid's header has it, when the grid shows the field.
QString captionOf(const Grid& grid, const QString& field) {
    // A field that the grid does not show takes its caption from the dictionary, and its bare name
    // when the dictionary has none.
    if (const int column = grid.columnOf(field); column >= 0)
        return grid.model()->headerData(column, Qt::Horizontal).toString();
    const QString declared = dictionary().getFldProp(grid.boundAlias() + '.' + field, "CAPTION").text();
    return declared.isEmpty() ? field : declared;
}

void moveToColumn(Grid& grid, const QString& field) {
    if (const int column = grid.columnOf(field); column >= 0)
        grid.moveToCell(grid.currentIndex().row(), column);
}

void writeDraft(const QString& fileName, const Value& message) {
    // The name comes out of the exported message, so it is checked before a folder is made or a
    // file written.
    if (!isPlainFileName(fileName))
        throw Error(QString("Naziv poruke \"%1\" nije ispravan naziv datoteke.").arg(fileName));
    const QString documents = app().config.text("g2b.datapath").trimmed();
    if (documents.isEmpty())
        throw Error("Mapa Carinskog G2B klijenta nije zadana.");

    const QDir drafts(QDir(documents).filePath("drafts"));
    makeFolder(drafts.path());
    // Text is written as UTF-8, any other value as its bytes stand.
    writeFile(drafts.filePath(fileName), message.isText() ? message.text().toUtf8() : message.bytes());
}

} // namespace

BrowserController::BrowserController() : m_searchBox(new SearchBox) {
    addBarWidget(m_searchBox);
    m_searchBox->onLeft = [this] { applySearch(); };
    m_searchBox->onDone = [this] { leaveSearchBox(); };
    // The operator is to see which row is current before a button works on it.
    cmdBar().beforeCommand = [this] { leaveSearchBox(); };

    onKey(Qt::Key_F7, "SEARCH");
    onKey(Qt::CTRL | Qt::Key_F, "SEARCH");
    onKey(Qt::Key_F2, "PRINT");
    onKey(Qt::CTRL | Qt::Key_P, "PRINT");
    onKey(Qt::Key_F8, "SEARCHNEXT");
    // The shortcut works only in lists whose command bar has the clone button, so it cannot start
    // a task that the bar does not offer.
    onKey(Qt::CTRL | Qt::Key_U, [this] {
        if (cmdBar().button("cmdclone"))
            execTask("CLONE");
    });
}

void BrowserController::arrangeList(const ListLook& look) {
    viewAs<BrowserView>().arrangeList(defaultAlias(), look);
    // The limit is read now, while it is still the source's own, so that unticking the box can
    // bring it back. A source limited to 500 rows goes to 0, meaning no limit, when ticked and to
    // 500 again when unticked.
    if (const Adapter* adapter = model().dataSource().adapter(); adapter && look.allRowsBox)
        addAllRowsBox(adapter->config().limit);

    grid().contextMenu = [this](QMenu& menu) { cmdBar().addRightClicks(menu); };
    QObject::connect(&grid(), &Grid::doubleClicked, &grid(), [this] {
        if (isPickList())
            choose();
        else
            execTask("EDIT");
    });
}

void BrowserController::addAllRowsBox(int limit) {
    auto* box = new QCheckBox("Svi zapisi");
    box->setObjectName("chkviewallrec1");
    box->setToolTip("Prikaz svih zapisa. Nakon promjene opcije odaberite Obnovi prikaz");
    // A click on the box leaves the focus where it was, in the grid or the search box.
    box->setFocusPolicy(Qt::NoFocus);
    QObject::connect(box, &QCheckBox::toggled, box, [this, limit](bool all) {
        limitData({}, all ? 0 : limit);
        execTask("RELOAD");
    });
    addBarWidget(box);
}

void BrowserController::show() {
    // Taken before the base shows the form, because isShown() may answer differently afterwards.
    // The default size and the scrolling below are for the opening only, not for a list that is
    // shown again.
    const bool opensAsWindow = !isShown() && placement() != Placement::Panel;
    if (opensAsWindow && !window().testAttribute(Qt::WA_Resized))
        window().resize(1080, 560);
    StandardForm::show();
    grid().setFocus();
    if (opensAsWindow) {
        grid().refreshNode();
        moveToColumn(grid(), m_searchBox->fieldName());
        grid().scrollTo(grid().currentIndex(), Grid::PositionAtCenter);
    }
}

bool BrowserController::taskDispatch(const Task& task) {
    static const QStringList onTheGrid{"NEW", "EDIT", "PRINT", "DELETE", "CLONE", "RELOAD", "ORDERSET", "STORNO"};
    // While a task runs, this stores the typed condition without reading rows. RELOAD then finds
    // m_searchIsUnread set and reads from the top, whereas EDIT still works on the row that the
    // operator saw.
    if (onTheGrid.contains(task.name))
        leaveSearchBox();
    return StandardForm::taskDispatch(task);
}

bool BrowserController::standardTask(const Task& task) {
    // Without the link the task fails here and does not reach the base.
    if (isHandedOver(task.name) && !links().external(task.name))
        return false;
    // The new order has to be accepted before rows are read. The list's own table starts again
    // from the top, another source is reloaded by its alias.
    if (task.name == "ORDERSET")
        return StandardForm::standardTask(task) &&
               (isDefault(task.alias()) ? reloadFromTop() : reloadForm(task.alias()));
    // The current row belongs to the previous condition, so the list does not try to return to it.
    if (task.name == "RELOAD" && m_searchIsUnread)
        return reloadFromTop();
    if (task.name == "NEWDOC")
        return newDoc(defaultAlias(), task.parameter);
    if (task.name == "STORNO") {
        const bool cancelled = stornoForm(defaultAlias(), task.parameter);
        // The reload stands first in the expression so that it runs even when the cancellation
        // failed; the result is true only if both succeeded.
        return reloadWithNotes() && cancelled;
    }
    if (task.name == "SEARCH")
        m_searchBox->setFocus(Qt::ShortcutFocusReason);
    else if (task.name == "SEARCHNEXT")
        grid().refreshNode();
    return StandardForm::standardTask(task);
}

bool BrowserController::keyPress(QKeyCombination key) {
    // Without a "delete" link the key counts as handled and goes no further.
    if (key == (Qt::CTRL | Qt::Key_B) && !links().external("delete"))
        return true;
    if (key != QKeyCombination(Qt::Key_Return) || !isPickList())
        return StandardForm::keyPress(key);
    choose();
    return true;
}

void BrowserController::choose() {
    // Holds this list until the function ends, across the task and the release of the linked
    // object.
    const Component self = keepAlive();
    if (cursor().hasRow() && execTask("SELECTIONDONE"))
        releaseLinkedObject();
}

void BrowserController::callback(const TaskCallback& callback) {
    StandardForm::callback(callback);
    // The key is the name of the link, such as "edit", and is raised to upper case to match the
    // task names. A save reported under "export" does not count.
    const bool saved = callback.task == "SAVE" && callback.succeeded && isHandedOver(callback.key.toUpper());
    if (!saved && !callback.showsStored)
        followStoredRow(callback);
    // In a pick list the editor gives way to the list after a save, so that the operator can go on
    // to choose.
    if (saved && isPickList()) {
        callback.id.hide();
        show();
    }
}

// A document's save reads the list again, as above. Whatever else of the editor's stored the document, such as a
// line's save with the totals that it wrote along into the header, changes only its row, which is read again alone.
void BrowserController::followStoredRow(const TaskCallback& callback) {
    const bool fromEditor = callback.key == "new" || callback.key == "edit";
    if (!fromEditor || !callback.stored || !callback.id.hasModel() || !hasModel())
        return;
    const Adapter* shown = model().dataSource().adapter();
    const Adapter* edited = callback.id.model().dataSource().adapter();
    // Tables are compared by address. An editor over another table may report an id that means a
    // different row here, so its callbacks are ignored.
    if (shown && edited && &shown->table() == &edited->table())
        model().readRowAgain({}, callback.id.getObjId());
}

bool BrowserController::reloadForm(const SourceRef& source) {
    // The key is taken before the read, which may leave the cursor on another row. If the list
    // stood on key 7 and comes back on key 3, standOn() is asked for 7.
    const Record key = getObjId(source);
    const bool hadRow = cursor(source).hasRow();
    if (!StandardForm::reloadForm(source))
        return false;
    // Cleared only after a successful read; after a failed one the search stays pending and the
    // next RELOAD tries it again.
    m_searchIsUnread = false;
    if (hadRow && !key.isEmpty() && key != getObjId(source))
        standOn(source, key);
    return true;
}

bool BrowserController::reloadFromTop() {
    // Without a current row, the reload has none to return to.
    cursor().moveTo(cursor().count());
    // The guard runs on each way out, a failed read or an exception included, so the list is not
    // left without a current row while it has rows.
    const auto backOnARow = qScopeGuard([this] {
        if (!cursor().hasRow())
            cursor().first();
    });
    return reloadWithNotes();
}

bool BrowserController::findData(const SearchParam& search) {
    const bool found = StandardForm::findData(search);
    // The box shows the search even when nothing was found, so that the operator sees what was
    // looked for.
    showSearch(search);
    return found;
}

void BrowserController::showSearch(const SearchParam& search) {
    if (isDefault(search.source) && cursor().has(search.field)) {
        searchIn(search.field);
        m_searchBox->showValue(search.value);
    }
}

void BrowserController::notifyParent(Note& note) {
    // A column change moves the search to the new column. Entering the grid does so only until the
    // box has its first field.
    if (note.kind == Note::ColChange || (note.kind == Note::When && m_searchBox->fieldName().isEmpty()))
        followColumn(note);
    StandardForm::notifyParent(note);
}

void BrowserController::followColumn(const Note& note) {
    // Notes from other controls, such as a detail grid, must not change what the list is searched
    // by.
    if (note.sender != &grid())
        return;
    const QString field = grid().activeField();
    if (!cursor().has(field) || field.compare(m_searchBox->fieldName(), Qt::CaseInsensitive) == 0)
        return;
    searchIn(field);
    // A filter on the cursor was set under the previous column, so it is dropped with it.
    if (cursor().filter())
        cursor().setFilter({});
}

void BrowserController::searchIn(const QString& field) {
    m_searchBox->setField(cursor().column(field), captionOf(grid(), field));
}

void BrowserController::leaveSearchBox() {
    // The window's focus widget is asked, since it is remembered even while the window is
    // inactive.
    if (window().focusWidget() != m_searchBox)
        return;
    grid().setFocus();
    // A window that is not the active one gets no focus events.
    applySearch();
}

void BrowserController::storeSearch() {
    const std::optional<SearchParam> search = m_searchBox->search();
    // Input that is no value of the field is reported and cleared, and the second call then
    // handles the empty box, which removes the filter.
    if (!search) {
        notify("  Unešena vrijednost nije ispravna !!!  ", 2s);
        m_searchBox->clear();
        return storeSearch();
    }
    const bool isNone = search->mode == SearchParam::Mode::None;
    // The field is part of the comparison: "ana" typed under another column is a new search, the
    // same text under the same column is not.
    const Record wanted = isNone ? Record{} : Record{{search->field, search->value}};
    if (wanted == m_storedSearch)
        return;
    // The condition is remembered only once the model has taken it, so a refused one is tried
    // again next time.
    if (isNone ? removeFilter(*search) : addFilter(*search)) {
        m_storedSearch = wanted;
        m_searchIsUnread = true;
    }
}

void BrowserController::applySearch() {
    // Until the grid has named a column there is no field to search.
    if (isReleased() || m_searchBox->fieldName().isEmpty())
        return;
    storeSearch();
    // Inside a task the rows stay as they are, because it is about to work on the current one.
    if (m_searchIsUnread && !inTask())
        execTask("RELOAD");
}

bool BrowserController::exportG2b(const SourceRef& source) {
    const Component exporter = links().obtain("export");
    // The exporter must have read the current document before getData() is asked for its message.
    if (!exporter || !cursor(source).hasRow() || !exporter->dataRead(resolved(source), getObjId(source)))
        return false;
    const Record message = exporter->getData({.format = "XML"});
    const QString name = message.value("msgname").text().trimmed();
    if (name.isEmpty())
        return false;
    writeDraft(name, message.at("data"));
    return true;
}

} // namespace vestar
