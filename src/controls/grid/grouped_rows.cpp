/*
 * Sorts the cursor's rows by their grouping values, cuts them into nested groups and lays these
 * out as lines of headers, rows and footers. regroup() fills the order and the groups; layOut()
 * derives the lines and the maps from rows and groups back to lines, and runs again alone when a
 * group opens or closes. Collapsed groups are remembered by path, so they stay closed through a
 * regroup(). Without grouping a row's position is its line.
 */
#include "controls/grid/grouped_rows.h"

#include "platform/values/format.h"

#include <algorithm>
#include <numeric>

namespace vestar {
namespace {

// Both the sort and the cutting into groups use it, so neighbouring values it finds equivalent do
// not start a new group.
std::weak_ordering ordered(const Value& a, const Value& b) {
    try {
        return compare(a, b);
    } catch (const std::exception&) {
        // Values of unlike kinds in one column keep the cursor's order.
        return std::weak_ordering::equivalent;
    }
}

} // namespace

void GroupedRows::regroup(int rows, int levels, const std::function<Value(int position, int level)>& valueOf,
                          bool footers) {
    m_rows = rows;
    m_levels = levels;
    m_footers = footers;
    m_groups.clear();
    m_order.clear();
    m_groupOfRow.clear();
    m_lines.clear();
    m_lineOfRow.clear();
    m_headerLine.clear();
    if (!active())
        return; // the rows' order is made when it is asked for
    m_order.resize(size_t(rows));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_groupOfRow.assign(size_t(rows), -1);

    // Read once for each row and level, so the sort's comparisons do not call valueOf() again.
    std::vector<QList<Value>> keys(static_cast<size_t>(rows));
    for (int position = 0; position < rows; ++position)
        for (int level = 0; level < levels; ++level)
            keys[size_t(position)] << valueOf(position, level);
    std::ranges::stable_sort(m_order, [&](int a, int b) {
        for (int level = 0; level < levels; ++level) {
            if (const auto order = ordered(keys[size_t(a)][level], keys[size_t(b)][level]); order != 0)
                return order < 0;
        }
        return false;
    });

    std::vector<int> open(size_t(levels), -1); // the group of each level that the rows so far are in
    for (int place = 0; place < rows; ++place) {
        const QList<Value>& key = keys[size_t(m_order[size_t(place)])];
        const QList<Value>* before = place > 0 ? &keys[size_t(m_order[size_t(place - 1)])] : nullptr;
        // Counts the outer levels shared with the row before. For the keys (A,1), (A,2), (B,2) it
        // is 0, 1 and 0: the second row opens just a group for 2 within A, the third opens B and a
        // new group for 2 inside it, though the value 2 has not changed.
        int changed = 0;
        while (before && changed < levels && ordered((*before)[changed], key[changed]) == 0)
            ++changed;
        for (int level = changed; level < levels; ++level) {
            Group group{.level = level, .parent = level > 0 ? open[size_t(level - 1)] : -1, .value = key[level]};
            QStringList path;
            for (int outer = 0; outer <= level; ++outer)
                path << display(key[outer]);
            // The separator keeps the texts (a, bc) and (ab, c) apart.
            group.path = path.join(QChar(0x1f));
            group.begin = place;
            const int number = int(m_groups.size());
            if (group.parent >= 0)
                m_groups[size_t(group.parent)].inner.push_back(number);
            m_groups.push_back(std::move(group));
            open[size_t(level)] = number;
        }
        for (const int group : open)
            m_groups[size_t(group)].end = place + 1;
        m_groupOfRow[size_t(m_order[size_t(place)])] = open.back();
    }
    layOut();
}

void GroupedRows::layOut() {
    m_lines.clear();
    m_lineOfRow.assign(size_t(m_rows), -1);
    m_headerLine.assign(m_groups.size(), -1);
    for (int group = 0; group < groupCount(); ++group)
        if (m_groups[size_t(group)].parent < 0)
            layOut(group, -1);
}

void GroupedRows::layOut(int number, int collapsedHeader) {
    const Group& group = m_groups[size_t(number)];
    if (collapsedHeader >= 0) {
        // Hidden under a collapsed group, which stands for all of it.
        m_headerLine[size_t(number)] = collapsedHeader;
        for (int place = group.begin; place < group.end; ++place)
            m_lineOfRow[size_t(m_order[size_t(place)])] = collapsedHeader;
        // Inner groups need their header line set too, as headerLine() may be asked for a hidden
        // one.
        for (const int inner : group.inner)
            layOut(inner, collapsedHeader);
        return;
    }
    const int header = int(m_lines.size());
    m_lines.push_back({Kind::Header, number});
    m_headerLine[size_t(number)] = header;
    const bool collapsed = isCollapsed(number);
    if (!group.inner.empty()) {
        for (const int inner : group.inner)
            layOut(inner, collapsed ? header : -1);
    } else {
        for (int place = group.begin; place < group.end; ++place) {
            const int position = m_order[size_t(place)];
            if (collapsed) {
                m_lineOfRow[size_t(position)] = header;
            } else {
                m_lineOfRow[size_t(position)] = int(m_lines.size());
                m_lines.push_back({Kind::Row, position});
            }
        }
    }
    if (m_footers && !collapsed)
        m_lines.push_back({Kind::Footer, number});
}

const std::vector<int>& GroupedRows::order() const {
    if (!active() && int(m_order.size()) != m_rows) {
        m_order.resize(size_t(m_rows));
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    return m_order;
}

int GroupedRows::lineOf(int position) const {
    if (position < 0 || position >= m_rows)
        return -1;
    return active() ? m_lineOfRow[size_t(position)] : position;
}

int GroupedRows::headerLine(int group) const {
    return group >= 0 && group < groupCount() ? m_headerLine[size_t(group)] : -1;
}

int GroupedRows::groupAt(const QString& path) const {
    const auto found = std::ranges::find(m_groups, path, &Group::path);
    return found == m_groups.end() ? -1 : int(found - m_groups.begin());
}

// Positions in sorted order, including rows of inner groups and hidden rows. The group must exist;
// -1 is not caught here as it is in headerLine().
std::vector<int> GroupedRows::rowsOf(int group) const {
    const Group& found = m_groups[size_t(group)];
    return {m_order.begin() + found.begin, m_order.begin() + found.end};
}

int GroupedRows::groupOf(int position) const {
    return active() && position >= 0 && position < m_rows ? m_groupOfRow[size_t(position)] : -1;
}

// Returns how many lines came, or went if negative: closing an open group of 3 rows with a footer
// gives -4. It is 0 as well when a closed outer group hides this one, though the new state is
// kept.
int GroupedRows::setCollapsed(int group, bool collapsed) {
    const QString& path = m_groups[size_t(group)].path;
    if (isCollapsed(group) == collapsed)
        return 0;
    if (collapsed)
        m_collapsed.insert(path);
    else
        m_collapsed.remove(path);
    const int before = int(m_lines.size());
    layOut();
    return int(m_lines.size()) - before;
}

void GroupedRows::setAllCollapsed(bool collapsed) {
    m_collapsed.clear();
    if (collapsed)
        for (const Group& group : m_groups)
            m_collapsed.insert(group.path);
    layOut();
}

} // namespace vestar
