/*
 * Shows the nomenclature and, for its current line, the tree of measures that fit the origin,
 * preference and flow. Cursor moves, field changes, an item taken over and show() all lead to
 * showMeasure(), which asks the TARIC service or, without one, the local tables. A click in the
 * tree works the other way: it puts codes into the code panel, where taricData() reads them for
 * the caller. The last search is kept as a test, so that SEARCHNEXT can go on from the current
 * line.
 */
#include "tariff/taric/browser/taric_browser.h"

#include "app/list/search_box.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "tariff/taric/browser/taric_view.h"
#include "tariff/taric/browser/web_pages.h"
#include "tariff/taric/service/taric_service.h"

#include <QHeaderView>

namespace vestar {
namespace {

void openPage(const QUrl& page) {
    if (!prompts().openUrl(page))
        throw Error(QString("Stranicu %1 nije moguće otvoriti u web pregledniku.").arg(page.toString()));
}

GoodsFlow flowOf(const Record& search) {
    const bool imports = search.value("import") == Value(true);
    const bool exports = search.value("export") == Value(true);
    // Equal flags, both true or both missing, mean Both. Import true with export false gives
    // Import.
    return imports == exports ? GoodsFlow::Both : imports ? GoodsFlow::Import : GoodsFlow::Export;
}

/// Without the service nothing tells certificates from other documents, and all are kept.
QStringList certificatesAmong(const QList<Value>& documents) {
    QStringList kept;
    for (const Value& document : documents) {
        if (!taricService() || taricService()->isTaricCert(document.text()))
            kept << document.text();
    }
    return kept;
}

/// For what the search box holds; see SearchBox::search().
RowTest testFor(const SearchParam& search) {
    // The search is captured by value because the test outlives this call in m_lastSearch. Text
    // matches anywhere in the field, whatever its case: " Meso " finds "svježe meso". Other values
    // must be equal.
    return [search](const Record& line) {
        if (search.mode == SearchParam::Mode::None)
            return true;
        const Value& value = line.at(search.field);
        return search.value.isText() ? value.text().contains(search.value.text().trimmed(), Qt::CaseInsensitive)
                                     : value == search.value;
    };
}

} // namespace

TaricBrowser::TaricBrowser() {
    // Runs when a task does, so the page opened is that of the line current at that moment.
    const auto tariffNumber = [this] { return cursor()[taric_nom.plcode].trimmed(); };
    onTask("TARIC_HR", [=, this] { openPage(nationalTaricPage(tariffNumber(), taricData().ctyCode)); });
    onTask("TARIC_EU", [=] { openPage(euTaricPage(tariffNumber())); });
    onTask("SHOWMEASURE", [this] { showMeasure(); });
    onTask("SEARCHNEXT", [this] { return searchNext(); });
    // The copy is renewed only at start-up.
    onTask("RELOAD", [this] { grid().refreshNode(); });
    // Origin and preference stay disabled from here until applySearch() enables them again.
    searchBox().onEntered = [this] { enableCriteria(false); };
}

void TaricBrowser::postInit() {
    // A line's text continues the lines above it, so they stay in their order.
    grid().horizontalHeader()->setSectionsClickable(false);
    parts().meaTree.onPicked = [this](const MeasureNode& node) { onMeaTreeNodeClick(node); };
    attempt([this] { cursor().load(taricService() ? taricService()->nomenclature() : readNomenclature()); });
    // Subscribed after the load, so that filling the cursor does not ask for measures; show() asks
    // for the first ones.
    m_moves = cursor().observe([this](const CursorEvent&) { showMeasure(); });
}

TaricView& TaricBrowser::parts() const {
    return viewAs<TaricView>();
}

TaricData TaricBrowser::taricData() const {
    TaricData data{parts().origin.value().text().trimmed(), parts().preference.value().text().trimmed()};
    parts().codes.copyTo(data);
    return data;
}

void TaricBrowser::parseParam(const Record& parameters) {
    BrowserController::parseParam(parameters);
    // The item goes into fields of the view, so it can be taken over only once there is a view.
    if (parameters.has("searchmode") && view())
        takeOverItem(parameters);
}

bool TaricBrowser::standardTask(const Task& task) {
    if (task.name == "FINDDATA" || task.name == "FINDFIRST")
        takeOverItem(task.parameter);
    return BrowserController::standardTask(task);
}

// Fields that the record does not name keep their contents, but the flow is set anew each time: a
// record without import and export resets it to Both.
void TaricBrowser::takeOverItem(const Record& search) {
    m_flow = flowOf(search);
    if (search.has("ctycode"))
        parts().origin.assign(search.at("ctycode"));
    if (search.has("pref"))
        parts().preference.assign(search.at("pref"));
    if (search.has("addcode"))
        parts().codes.showAdditionalCodes(search.at("addcode").record());
    if (search.has("proddoccert"))
        runGuarded([&] { parts().codes.showCertificates(certificatesAmong(search.at("proddoccert").list())); });
    showMeasure();
}

Record TaricBrowser::getData(const DataRequest& request) {
    // Only a request for the whole row set can be answered without a current row.
    if (request.format != "OBJECT" || (request.mode != DataRequest::Mode::RowSet && !cursor().hasRow()))
        return {};
    return BrowserController::getData({.mode = request.mode, .fieldName = request.fieldName});
}

void TaricBrowser::show() {
    // Tested before the base class shows the window, so that only a browser not yet on display is
    // maximized, and an operator's later resizing is left alone.
    if (!isShown() && placement() != Placement::Panel)
        window().setWindowState(Qt::WindowMaximized);
    BrowserController::show();
    // Earlier calls returned at once because the browser was not shown, so the tree is filled
    // here.
    showMeasure();
}

void TaricBrowser::processNote(Note& note) {
    if (note.kind == Note::ValueChanged)
        showMeasure();
}

bool TaricBrowser::keyPress(QKeyCombination key) {
    const QWidget* focused = window().focusWidget();
    const bool inCriteria = focused == &parts().origin || focused == &parts().preference;
    // Return in the origin or preference field is not passed to BrowserController and counts as
    // not handled here.
    return !(inCriteria && key == QKeyCombination(Qt::Key_Return)) && BrowserController::keyPress(key);
}

void TaricBrowser::showMeasure() {
    if (!isShown())
        return;
    try {
        parts().meaTree.setNodes(currentMeasures());
    } catch (const Error& error) {
        // Said in the tree: a message at every move would keep the operator from moving on.
        logError(error);
        parts().meaTree.setNodes({{"Mjere nije moguće prikazati: " + error.message(), MeasureNode::Look::Marked}});
    }
}

MeasureNodes TaricBrowser::currentMeasures() {
    const QString code = cursor()[taric_nom.gdnomecode];
    const TaricData item = taricData();
    if (TaricService* service = taricService())
        return service->showMeasure({code, item.ctyCode, m_flow}, item.pref);
    return measureTreeByArea(m_localTables, code, item.ctyCode, item.pref);
}

void TaricBrowser::onMeaTreeNodeClick(const MeasureNode& node) {
    if (node.measure)
        parts().codes.takeAdditionalCode(*node.measure);
    if (node.measure && node.condition)
        parts().codes.takeCertificate(*node.measure, *node.condition);
}

void TaricBrowser::enableCriteria(bool enabled) {
    parts().origin.setEnabled(enabled);
    parts().preference.setEnabled(enabled);
}

void TaricBrowser::applySearch() {
    if (!isShown())
        return;
    // Comes before the test for a field, so the criteria are usable again even when there is
    // nothing to search for.
    enableCriteria(true);
    if (searchBox().fieldName().isEmpty())
        return;
    const std::optional<SearchParam> search = searchBox().search();
    // When the search box yields no search, the test refuses each line, so neither this search nor
    // a later SEARCHNEXT stops at a match of the previous one.
    m_lastSearch = search ? testFor(*search) : [](const Record&) { return false; };
    cursor().locate(m_lastSearch);
}

bool TaricBrowser::searchNext() {
    const int last = cursor().position();
    // Starts below the current line, or the same match would be found again: from position 7 the
    // search begins at 8. Before the first search the test is empty and is not called.
    if (m_lastSearch && cursor().locate(m_lastSearch, last + 1))
        return true;
    // Puts the operator back on the starting line, wherever the failed search left the cursor.
    cursor().moveTo(last);
    return false;
}

} // namespace vestar
