/*
 * Gives a grid's header a menu for showing and hiding columns and keeps the result as a setting.
 * The state is one string of column names in the order shown, joined by ";", with "-" before a
 * hidden one, as in "naziv;-iznos". Ticking an entry or moving a header saves at once, and
 * restorePreferences() replays the string on a grid whose columns have been built. Both directions
 * find a column through columnName().
 */
#include "legacy/grids/grid_enhancement.h"

#include "controls/grid/grid.h"
#include "data/settings/setting_store.h"
#include "platform/sql/select.h"

#include <QHeaderView>
#include <QMenu>
#include <QScopedValueRollback>

namespace vestar {
namespace {

const char* const preferenceName = "stupci";

} // namespace

GridEnhancement::GridEnhancement(Grid& grid, QString key) : m_grid(grid), m_key(std::move(key).toLower()) {
    QHeaderView& header = *m_grid.horizontalHeader();
    header.setContextMenuPolicy(Qt::CustomContextMenu);
    // The connections last as long as the header but their lambdas hold this object, so it must
    // stay alive while the header can emit.
    QObject::connect(&header, &QHeaderView::customContextMenuRequested, &header,
                     [this](const QPoint& where) { offerColumns(where); });
    QObject::connect(&header, &QHeaderView::sectionMoved, &header, [this] {
        // The moves made by restorePreferences() arrive here too; saving them would replace the
        // stored order with a half-restored one.
        if (!m_restoring)
            savePreferences();
    });
}

// The caption stands in for a column without a name, so a changed caption no longer matches what
// was saved under the old one.
QString GridEnhancement::columnName(int column) const {
    const std::vector<GridColumn>& columns = m_grid.configData().columns;
    if (column < int(columns.size()) && !columns[column].name.isEmpty())
        return columns[column].name.toLower();
    return m_grid.headerCaption(column).toLower();
}

void GridEnhancement::offerColumns(const QPoint& where) {
    QMenu menu(&m_grid);
    fillColumnMenu(menu);
    menu.exec(m_grid.horizontalHeader()->mapToGlobal(where));
}

void GridEnhancement::fillColumnMenu(QMenu& menu) {
    const QHeaderView& header = *m_grid.horizontalHeader();
    menu.setObjectName("stupci");
    menu.setTitle("Stupci");
    int shown = 0;
    for (int column = 0; column < header.count(); ++column)
        shown += header.isSectionHidden(column) ? 0 : 1;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        QAction* choice = menu.addAction(m_grid.headerCaption(column));
        choice->setCheckable(true);
        choice->setChecked(!header.isSectionHidden(column));
        // The last column shown stays, so that the grid can still be worked with.
        choice->setEnabled(header.isSectionHidden(column) || shown > 1);
        // Connected after setChecked(), so that filling the menu saves nothing. Hiding does not
        // emit sectionMoved, hence the save here.
        QObject::connect(choice, &QAction::toggled, &menu, [this, column](bool on) {
            m_grid.setColumnHidden(column, !on);
            savePreferences();
        });
    }
}

void GridEnhancement::savePreferences() const {
    if (!keeps)
        return;
    const QHeaderView& header = *m_grid.horizontalHeader();
    QStringList columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        columns << (header.isSectionHidden(column) ? "-" : "") + columnName(column);
    }
    saveSetting(columns.join(';'), ControlProperty{.definition = "grid", .path = m_key, .property = preferenceName},
                {.user = true, .program = true});
}

void GridEnhancement::restorePreferences() {
    if (!keeps)
        return;
    const QString saved = restoreSetting(equals(q7sett.sproc, "grid") && equals(q7sett.sobjpath, m_key) &&
                                             equals(q7sett.sprop, preferenceName),
                                         {.user = true, .program = true});
    if (saved.isEmpty())
        return;
    const QScopedValueRollback restoring(m_restoring, true);
    // The grid lays new columns out when it next catches up, which would undo what is given back.
    m_grid.refreshNode();
    QHeaderView& header = *m_grid.horizontalHeader();
    int place = 0;
    for (QString name : saved.split(';', Qt::SkipEmptyParts)) {
        const bool hidden = name.startsWith('-');
        if (hidden)
            name.remove(0, 1);
        for (int column = 0; column < header.count(); ++column) {
            if (columnName(column) != name)
                continue;
            // Places before this one are already filled, so a move never disturbs them. With
            // columns c, a, b and "b;-a" saved, b goes to 0 and a to 1, hidden, which leaves c
            // last. A saved name without a column uses up no place.
            header.moveSection(header.visualIndex(column), place++);
            m_grid.setColumnHidden(column, hidden);
            break;
        }
    }
    // Every column hidden would leave nothing to work with.
    if (header.hiddenSectionCount() == header.count() && header.count() > 0)
        m_grid.setColumnHidden(header.logicalIndex(0), false);
}

} // namespace vestar
