#include "legacy/data/sql_parser.h"

#include <QStringList>

namespace vestar {
namespace {

struct Word {
    QString text;
    bool quoted = false; ///< holds a quoted text, which is never a keyword or a bracket
};

// Brackets and commas stand apart; a quoted text is copied as typed, with whatever it holds, so that the joined
// statement still means what was written.
QList<Word> wordsOf(const QString& statement) {
    QList<Word> words;
    Word current;
    const auto close = [&] {
        if (!current.text.isEmpty())
            words.append(current);
        current = {};
    };
    for (qsizetype at = 0; at < statement.size(); ++at) {
        const QChar character = statement[at];
        if (character == '\'' || character == '"') {
            // A doubled quote inside the text is the quote itself.
            qsizetype end = at + 1;
            while (end < statement.size()) {
                if (statement[end] == character) {
                    if (end + 1 < statement.size() && statement[end + 1] == character) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            current.text += statement.mid(at, end - at + 1);
            current.quoted = true;
            at = end;
        } else if (character == ',' || character == '(' || character == ')') {
            close();
            words.append({character});
        } else if (character.isSpace()) {
            close();
        } else if (character != ';') {
            current.text += character.toUpper();
        }
    }
    close();
    return words;
}

enum Clause { None, Select, From, Where, Having, OrderBy, GroupBy, Into, Clauses };

Clause opened(const QString& word) {
    static const std::pair<const char*, Clause> keywords[] = {
        {"SELECT", Select}, {"FROM", From},     {"WHERE", Where}, {"HAVING", Having},
        {"ORDER", OrderBy}, {"GROUP", GroupBy}, {"INTO", Into}};
    for (const auto& [keyword, clause] : keywords)
        if (word == QLatin1String(keyword))
            return clause;
    return None;
}

bool isDropped(const QString& word) {
    static const QStringList dropped = {"FROM", "WHERE", "HAVING", "ORDER", "GROUP", "BY", "INTO"};
    return dropped.contains(word);
}

} // namespace

void SqlParser::setSelectInCommand(const QString& statement) {
    selectParser(statement);
    m_selectInCommand = statement;
}

void SqlParser::selectParser(const QString& statement) {
    const QString text = statement.isEmpty() ? m_selectInCommand : statement;
    if (text.isEmpty())
        return;
    QString clauses[Clauses];
    int opening = 0, closing = 0, selects = 0;
    Clause clause = None;
    bool first = true;
    for (const Word& word : wordsOf(text)) {
        const bool plain = !word.quoted;
        if (plain && word.text == "(")
            ++opening;
        else if (plain && word.text == ")")
            ++closing;
        else if (plain && word.text == "SELECT")
            ++selects;
        // Outside every bracket the statement is at its own level; a subquery's words are deeper.
        int level = selects;
        if (opening == closing)
            level = selects = 1;
        if (level == 1 && plain && opened(word.text) != None)
            clause = opened(word.text);
        if (first) {
            first = false;
            continue;
        }
        if (level == 1 && plain && isDropped(word.text))
            continue;
        clauses[clause] += word.text + ' ';
    }
    cselect = clauses[Select];
    cfrom = clauses[From];
    cwhere = clauses[Where];
    chaving = clauses[Having];
    corderby = clauses[OrderBy];
    cgroupby = clauses[GroupBy];
    cinto = clauses[Into];
}

QString SqlParser::newSelectCommand() const {
    const std::pair<const char*, const QString*> pieces[] = {
        {"SELECT ", &cselect},  {" FROM ", &cfrom},        {" WHERE ", &cwhere}, {" GROUP BY ", &cgroupby},
        {" HAVING ", &chaving}, {" ORDER BY ", &corderby}, {" INTO ", &cinto}};
    QString statement;
    for (const auto& [keyword, clause] : pieces)
        if (!clause->isEmpty())
            statement += QLatin1String(keyword) + *clause;
    return statement;
}

} // namespace vestar
