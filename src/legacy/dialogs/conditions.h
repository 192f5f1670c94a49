#pragma once

#include "platform/cursor/cursor.h"
#include "platform/sql/sql.h"

#include <optional>
#include <vector>

namespace vestar {

/// One field that conditions may be set on, and its condition.
struct ConditionRow {
    QString caption;
    QString op;    ///< "" without a condition
    QString value; ///< the condition's value as a literal of the field's type; "" without a condition
    QChar type;    ///< C, M, N, I, L, D or T
    QString field; ///< as the condition names it: "naziv", or "mjesta.naziv" in a statement
    QString table;
    QStringList parts; ///< the value as typed: two under "Between"

    bool hasCondition() const { return !value.isEmpty(); }
};

/// The wording of a dialog's refusals, which differs between the dialogs.
struct ConditionTexts {
    QString betweenComma, betweenCommaTitle;
    QString numeric, numericTitle;
};

extern const ConditionTexts englishConditionTexts;
extern const ConditionTexts croatianConditionTexts;

/// The fields of a find, filter or report dialog with their conditions, one per field, joined by AND or OR.
///
/// Text compares as far as the value reaches, so "=" on a text is "begins with". A date-time compares by its day.
class Conditions {
public:
    /// A row for every column but binary ones, in the columns' order.
    static std::vector<ConditionRow> rowsOf(const std::vector<ColumnSpec>& columns, const QString& table = {});

    explicit Conditions(std::vector<ConditionRow> rows = {});

    std::vector<ConditionRow>& rows() { return m_rows; }
    const std::vector<ConditionRow>& rows() const { return m_rows; }

    /// The operators offered for a type, and the one chosen among them; nothing for a type that has none of its own.
    static std::optional<QStringList> operatorsFor(QChar type);
    static QStringList allOperators();
    /// The input mask of the value box.
    static QString maskFor(QChar type, const QString& op);

    /// Sets the row's condition; an empty text removes it. Shows the refusal and returns false when the text does
    /// not suit the operator or type.
    bool add(int row, const QString& op, const QString& typed, const ConditionTexts& texts);

    /// Rows without a condition pass everything. Throws Error for a value that is no date.
    RowTest rowTest(bool any, bool caseSensitive) const;
    /// The condition of a statement, its values bound. Throws Error as rowTest() does.
    Sql sql(bool any) const;

private:
    std::vector<ConditionRow> m_rows;
};

} // namespace vestar
