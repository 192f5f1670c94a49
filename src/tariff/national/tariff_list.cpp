/*
 * Shows the tariff from the workstation's local copy and searches in it. The lines are loaded
 * once, in tariff order, and a search moves the cursor to a hit without filtering or sorting them.
 * The search condition is stored, so the next search goes on from the row after the current one. A
 * second variant stays alive when it is closed and is handed out again, which spares loading the
 * lines anew.
 */
#include "tariff/national/tariff_list.h"

#include "app/list/search_box.h"
#include "framework/caches/local_tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"
#include "tariff/national/tables.h"

#include <QHeaderView>

namespace vestar {
namespace {

constexpr int rowsAboveFound = 5;

// This does not own the list; the list holds itself through its own member until it is released.
std::weak_ptr<KeptTariffList> keptList;

QList<QList<Value>> readNomenclature() {
    const auto copy = openLocalTable(custtariffnome.layoutName());
    QList<QList<Value>> lines;
    // The order of the row ids stands for the tariff order, as the copy has no column for the
    // line's place.
    for (const Record& line : select(custtariffnome).orderBy(Term::untyped("rowid", "rowid")).rows(*copy))
        lines << line.values();
    return lines;
}

} // namespace

TariffList::TariffList() {
    onTask("SEARCHNEXT", [this] { return searchFrom(cursor().position() + 1); });
    // A look-up that found nothing asks for the first row. The lines stay where they are, and in tariff order.
    for (const char* task : {"MOVEFIRST", "ORDERSET", "RELOAD"})
        onTask(task, [] {});
}

void TariffList::postInit() {
    // A click on a header must not reorder the lines.
    grid().horizontalHeader()->setSectionsClickable(false);
    attempt([this] { cursor().load(readNomenclature()); });
}

bool TariffList::findData(const SearchParam& search) {
    showSearch(search);
    return false;
}

void TariffList::applySearch() {
    const QString field = searchBox().fieldName();
    if (!isShown() || field.isEmpty())
        return;
    // Field and text are captured by value, so a repeated search uses them even if the box has
    // changed since. A blank text is contained in every line and finds the first one.
    m_lastSearch = [field, wanted = searchBox().text().trimmed()](const Record& line) {
        return line.at(field).text().contains(wanted, Qt::CaseInsensitive);
    };
    searchFrom(0);
}

bool TariffList::searchFrom(int position) {
    if (!m_lastSearch)
        return false;
    Cursor& lines = cursor();
    while (position < lines.count() && !m_lastSearch(lines.at(position)))
        ++position;
    // Without a hit the cursor stays where it was.
    if (position >= lines.count())
        return false;

    lines.moveTo(position);
    grid().refreshNode();
    const QModelIndex found = grid().currentIndex();
    // The first scroll leaves up to five lines visible above the hit: row 40 puts row 35 at the
    // top, row 3 puts row 0 there. The second makes sure that the hit itself is in view.
    grid().scrollTo(found.siblingAtRow(std::max(position - rowsAboveFound, 0)), Grid::PositionAtTop);
    grid().scrollTo(found);
    return true;
}

Component KeptTariffList::reuse() {
    const std::shared_ptr<KeptTariffList> list = keptList.lock();
    if (!list || list->isReleased())
        return nullptr;
    // The list may still be linked to its last caller, so it is put away before the next one gets
    // it.
    list->putAway();
    return list;
}

void KeptTariffList::postInit() {
    TariffList::postInit();
    m_self = keepAlive();
    keptList = std::static_pointer_cast<KeptTariffList>(m_self);
}

// Closing a shown list just hides it; one that is already hidden is really closed.
bool KeptTariffList::exitForm() {
    if (!isShown())
        return TariffList::exitForm();
    putAway();
    return true;
}

// A caller that still held the list would release it along with itself.
void KeptTariffList::putAway() {
    hide();
    releaseLinkedObject();
    setProperty("CollabMode", {});
    setPlacement(std::nullopt);
}

void KeptTariffList::onRelease() {
    TariffList::onRelease();
    // The reference to itself goes last, because dropping it may end the object's life.
    m_self.reset();
}

} // namespace vestar
