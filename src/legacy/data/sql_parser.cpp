/*
 * Cuts a SELECT statement into its clauses and joins them again, so that one can be changed in
 * between. The text is first turned into words, then a single pass puts each word into the clause
 * that is open, counting brackets and SELECTs to tell the outer statement from its subqueries.
 * newSelectCommand() reads the clause strings as they stand, so edits belong after the split,
 * which overwrites them all.
 */
#include "legacy/data/sql_parser.h"

#include "data/adapter/sql_tokenizer.h"

#include <QStringList>

namespace vestar {
namespace {

struct Word {
    QString text;
    bool quoted = false; ///< holds a quoted text or name, which is never a keyword or a bracket
};

// Words stand between blanks, and brackets and commas apart; a quoted text keeps its case and whatever it holds, so
// that the joined statement still means what was written.
QList<Word> wordsOf(const QString& statement) {
    QList<Word> words;
    Word current;
    const auto close = [&] {
        if (!current.text.isEmpty())
            words.append(current);
        current = {};
    };
    for (const SqlToken& token : tokenizeSql(statement)) {
        const bool quoted = token.kind == SqlToken::Kind::Literal || token.kind == SqlToken::Kind::QuotedName;
        if (token.is(u";"))
            continue;
        if (token.is(u"(") || token.is(u")") || token.is(u",")) {
            close();
            words.append({token.text});
            continue;
        }
        // Tokens with no blank between them grow into one word: x='Ab' becomes X='Ab' and counts
        // as quoted as a whole.
        if (token.spaceBefore)
            close();
        current.text += quoted ? token.text : token.text.toUpper();
        current.quoted = current.quoted || quoted;
    }
    close();
    return words;
}

// None gathers words that stand before any clause keyword, which are not handed out; Clauses only
// sizes the array.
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
        // In "ID IN (SELECT B FROM T)" the inner SELECT raises the level to 2, so its FROM opens
        // nothing and stays in the clause. The closing bracket evens the counts and brings the
        // level back to 1.
        if (opening == closing)
            level = selects = 1;
        if (level == 1 && plain && opened(word.text) != None)
            clause = opened(word.text);
        // The leading SELECT opens its clause but is not stored, because newSelectCommand() puts
        // it back.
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
    // This is the order of the joined statement, whatever order the text had. Clause and keyword
    // each bring a blank, so two blanks stand before FROM and the later keywords.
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
