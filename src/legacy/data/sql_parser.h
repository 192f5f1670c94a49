#pragma once

#include <QString>

namespace vestar {

/// The clauses of a SELECT statement, so that a caller can change one and join the statement again:
///
///     SqlParser parser;
///     parser.setSelectInCommand(statement);
///     parser.cwhere += "AND STATUS = 1 ";
///     run(parser.newSelectCommand());
///
/// Every clause is in upper case without its keywords, its words separated by single blanks and followed by one
/// blank; commas and brackets are words of their own. A quoted text is one word and stays as typed. A subquery stays
/// whole inside the clause in which it stands.
class SqlParser {
public:
    QString cselect, cfrom, cwhere, chaving, cgroupby, corderby, cinto;

    const QString& selectInCommand() const { return m_selectInCommand; }
    /// Splits the text at once, then keeps it.
    void setSelectInCommand(const QString& statement);

    /// Splits `statement`; without one, the kept statement when there is one.
    void selectParser(const QString& statement = {});

    /// "SELECT ", " FROM ", " WHERE ", " GROUP BY ", " HAVING ", " ORDER BY " and " INTO " with their clauses, each
    /// only when its clause is not empty.
    QString newSelectCommand() const;

private:
    QString m_selectInCommand;
};

} // namespace vestar
