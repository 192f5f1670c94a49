#pragma once

#include "platform/values/value.h"

#include <QSet>

#include <functional>
#include <vector>

namespace vestar {

/// The lines of a grid whose rows are grouped by the values of some columns: each group a header line, then its rows
/// or its inner groups, then a footer line. Groups stand in the order of their values, and within a group the rows
/// keep the cursor's order. A collapsed group shows its header alone. Without grouping columns every row is a line.
class GroupedRows {
public:
    enum class Kind { Row, Header, Footer };
    struct Line {
        Kind kind = Kind::Row;
        int index = 0; ///< a row's position in the cursor, or a group's number
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Group {
        int level = 0;   ///< 0 for the outermost grouping column
        int parent = -1; ///< a group's number; -1 at the top
        Value value;
        QString path;           ///< stands for the group and its outer ones, from one grouping to the next
        int begin = 0, end = 0; ///< its rows are order()[begin, end)
        std::vector<int> inner;
    };

    /// `valueOf(position, level)` is the row's value in the grouping column of that level.
    void regroup(int rows, int levels, const std::function<Value(int position, int level)>& valueOf, bool footers);

    bool active() const { return m_levels > 0; }
    int levels() const { return m_levels; }
    int lineCount() const { return active() ? int(m_lines.size()) : m_rows; }
    Line line(int line) const { return active() ? m_lines[size_t(line)] : Line{Kind::Row, line}; }
    /// The line of a row; for a row of a collapsed group, the header of its outermost collapsed group.
    int lineOf(int position) const;
    /// The line of a group's header, or that of its outermost collapsed group.
    int headerLine(int group) const;
    /// Every row, in the order of the lines.
    const std::vector<int>& order() const;

    int groupCount() const { return int(m_groups.size()); }
    const Group& group(int group) const { return m_groups[size_t(group)]; }
    /// The number of the group with this path; -1 for none.
    int groupAt(const QString& path) const;
    std::vector<int> rowsOf(int group) const;
    /// The innermost group that holds the row; -1 without groups.
    int groupOf(int position) const;

    bool isCollapsed(int group) const { return m_collapsed.contains(m_groups[size_t(group)].path); }
    /// The number of lines that this adds under the group's header, or takes away when negative.
    int setCollapsed(int group, bool collapsed);
    void setAllCollapsed(bool collapsed);

    const std::vector<Line>& lines() const { return m_lines; }

private:
    void layOut();
    void layOut(int group, int collapsedHeader);

    int m_rows = 0;
    int m_levels = 0;
    bool m_footers = false;
    mutable std::vector<int> m_order;
    std::vector<Group> m_groups;
    std::vector<int> m_groupOfRow;
    std::vector<Line> m_lines;
    std::vector<int> m_lineOfRow;
    std::vector<int> m_headerLine;
    QSet<QString> m_collapsed;
};

} // namespace vestar
