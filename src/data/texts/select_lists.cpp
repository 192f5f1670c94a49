/*
 * Takes select lists apart into items and puts them together again for grouped queries. `itemsOf`
 * cuts the tokenized text at a separator, and `Item` then answers from its tokens what the alias,
 * the expression and the column reference are. Lists of names to exclude or to group by mostly go
 * through the same path by way of `textsOf`, so both sides of a comparison have the same letter
 * case and spacing.
 */
#include "data/texts/select_lists.h"

#include "data/adapter/sql_tokenizer.h"

namespace vestar {

namespace {

struct Item {
    SqlTokens tokens;

    // Something must stand before AS, so at least three tokens are needed; this also keeps
    // `tokens.last()` and `tokens.first()` in range.
    bool hasName() const { return tokens.size() > 2 && tokens[tokens.size() - 2].is(u"AS"); }
    QString text() const { return sqlText(tokens).trimmed(); }
    QString name() const { return hasName() ? tokens.last().text : QString(); }
    QString expression() const { return hasName() ? sqlText(tokens.first(tokens.size() - 2)).trimmed() : text(); }

    bool isAggregate() const {
        static const QStringList functions = {"AVG", "COUNT", "CNT", "MIN", "MAX", "SUM"};
        return tokens.size() > 1 && functions.contains(tokens[0].text) && tokens[1].is(u"(");
    }

    QString reference() const {
        for (const SqlToken& token : tokens)
            if (token.kind == SqlToken::Kind::Word && token.text.contains(u'.'))
                return token.text[0].isDigit() ? QString() : token.text;
        return {};
    }
};

// Only a separator outside all brackets cuts, so `NVL(T.A,0),T.B` is two items at the comma. The
// list starts with one item so that `back()` is valid from the first token on.
std::vector<Item> itemsOf(const QString& list, QStringView separator) {
    std::vector<Item> items(1);
    for (SqlToken& token : tokenizeSql(list)) {
        // Only words are raised to upper case; quoted text is data and must keep its case.
        if (token.kind == SqlToken::Kind::Word)
            token.text = token.text.toUpper();
        if (token.depth == 0 && token.is(separator))
            items.emplace_back();
        else
            items.back().tokens << token;
    }
    // A doubled or trailing separator, or an empty list, leaves items without tokens. They go
    // here, so the result can be empty.
    std::erase_if(items, [](const Item& item) { return item.tokens.isEmpty(); });
    return items;
}

QStringList textsOf(const QString& list, QStringView separator = u";") {
    QStringList texts;
    for (const Item& item : itemsOf(list, separator))
        texts << item.text();
    return texts;
}

// Only the first item counts. Empty text gives an item without tokens, for which `isAggregate` is
// false and `reference` is "".
Item itemOf(const QString& text) {
    const std::vector<Item> items = itemsOf(text, u";");
    return items.empty() ? Item() : items.front();
}

} // namespace

bool isAggregate(const QString& item) {
    return itemOf(item).isAggregate();
}

QString sqlFildInFunc(const QString& item) {
    return itemOf(item).reference();
}

QString returnSqlFildList(const QString& selectList, const QString& excluded, const QString& delimiter) {
    QStringList kept;
    for (const Item& item : itemsOf(selectList, u","))
        if (!textsOf(excluded).contains(item.reference()))
            kept << item.text();
    return kept.join(delimiter);
}

QString createGroupBy(const QString& items, const QString& excluded) {
    QStringList references;
    for (const Item& item : itemsOf(items, u";"))
        if (!item.isAggregate() && !item.reference().isEmpty() && !textsOf(excluded).contains(item.reference()))
            references << item.reference();
    return references.join(u',');
}

// With `T.A,T.B` grouped by `T.A` the result is `T.A,MAX(T.B) AS B`. An item counts as grouped
// when either its expression or its AS name is in the group list.
QString makeAgregate(const QString& selectList, const QString& groupBy) {
    const QStringList grouped = textsOf(groupBy, u",");
    QStringList items;
    for (const Item& item : itemsOf(selectList, u",")) {
        // The part after the last dot names the new column when the item has no AS name of its
        // own, so the column keeps the name it would have had without MAX.
        const QString column = item.reference().isEmpty() ? item.text() : item.reference().section(u'.', -1);
        if (item.isAggregate() || grouped.contains(item.expression()) || grouped.contains(item.name()))
            items << item.text();
        else
            items << "MAX(" + item.expression() + ") AS " + (item.hasName() ? item.name() : column);
    }
    return items.join(u',');
}

QString ifInAsString(const QString& items, const QString& names) {
    QStringList wanted;
    for (const Item& item : itemsOf(items, u";"))
        if (textsOf(names).contains(item.name()))
            wanted << item.text();
    return wanted.join(u',');
}

// The split knows nothing of brackets or quotes, so the list must hold plain columns. Letter case
// stays as given.
QString removeAlias(const QString& columns) {
    QStringList items = columns.split(u',');
    for (QString& item : items)
        item = (item.contains(u'.') ? item.section(u'.', 1, 1) : item).trimmed();
    return items.join(u',');
}

QString listaPolja(const std::vector<ColumnSpec>& columns, const QString& excluded) {
    QStringList names;
    for (const ColumnSpec& column : columns)
        if (!textsOf(excluded).contains(column.name.toUpper()))
            names << column.name;
    return names.join(u';');
}

} // namespace vestar
