#pragma once

#include "platform/cursor/data_session.h"
#include "platform/report/template/element.h"

#include <deque>
#include <map>

namespace vestar::report {

/// Rows of one cursor, by position.
struct RowRange {
    Cursor* cursor = nullptr;
    std::vector<int> positions;
};

/// What a template's formulas see while its elements are walked: the ranges of rows that are open, innermost
/// first, then the page counters, then the caller's scope. It really moves the cursors, because print functions
/// read their current rows.
class ReportData : public Scope {
public:
    ReportData(const DataSession& session, const Scope& outer);

    void setPages(int page, int pages);
    /// Whether a formula has asked for the number of pages.
    bool readPageCount() const { return m_readPageCount; }

    Value evaluate(const Formula& formula);
    bool test(const Formula& formula);
    /// The lines with their placeholders filled in. A line whose placeholders leave it blank is dropped.
    QString merge(const std::vector<TextPattern>& lines);

    /// Runs `body` with the range open and its first row current. Like walk(), it puts the cursor back.
    void within(RowRange range, const std::function<void()>& body);
    /// Runs `body` once for a section, for each run of equal keys of a group, and for each row of a detail.
    void walk(const Element& element, const std::function<void()>& body);
    /// Runs `body` with only the outermost range open, on the rows that are current now.
    void forWholeReport(const std::function<void()>& body);

    /// Throws TemplateError for the first unknown cursor, field or function, in whatever branch it stands.
    void check(const Element& element);

    std::optional<Value> findName(const QString& name) const override;
    std::optional<Value> findField(const QString& alias, const QString& field) const override;
    const Function* findFunction(const QString& name) const override;

private:
    struct Level {
        RowRange range;
        QHash<const Formula::Sum*, Decimal> sums;
    };

    Decimal sum(const Formula::Sum& sum);
    Record sumsOf(const Formula& formula);
    const ColumnSpec* columnOf(const QString& field) const;
    QString format(const Placeholder& placeholder);

    RowRange rowsOf(const Element& element);
    const std::vector<int>& linkedRows(const Element& element, Cursor& cursor);
    std::vector<RowRange> runsOf(const Formula& key);
    void walkGroups(const Element& element, const std::function<void()>& body);
    void walkDetails(const std::function<void()>& body);
    void checkFormula(const Formula& formula);
    void checkContent(const Element& element);

    const DataSession& m_session;
    const Scope& m_outer;
    std::deque<Level> m_levels;
    std::deque<Level> m_outermostOnly; // takes the place of m_levels for a page's header and footer
    std::map<const Element*, QHash<Value, std::vector<int>>> m_links;
    int m_rowNumber = 1;
    int m_page = 1;
    int m_pages = 1;
    mutable bool m_readPageCount = false;
};

} // namespace vestar::report
