#include "master/articles/teaching.h"

#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/procedures/data_access.h"
#include "master/articles/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

/// As it would be stored, so that a text longer than its column still finds its article.
QString comparable(const Text& column, const QString& text) {
    return column.fit(text.trimmed()).text();
}

Record taughtValues(const Record& line) {
    const std::pair<const char*, const DeclaredColumn*> taught[] = {
        {"goodsdesc", &articles.hr_name},           {"commodcode", &articles.commodcode},
        {"ctyorigcode", &articles.ctyorigcode},     {"ctyorigname", &articles.ctyorigname},
        {"goodsmeacode", &articles.meacode},        {"goodsmeadesc", &articles.meadesc},
        {"nettomasscoef", &articles.nettomasscoef}, {"sumeacode", &articles.sumeacode},
        {"sumeadesc", &articles.sumeadesc},         {"sumeacoef", &articles.sumeacoef}};
    Record values;
    for (const auto& [member, column] : taught) {
        if (line.has(member))
            values.set(column->name, line.at(member));
    }
    return values;
}

/// Why the article was not stored; "" when it was, or when the line teaches nothing.
QString teach(const Record& line) {
    const QString code = line.value("goodscode").text();
    const QString catalogueId = line.value("catalogueid").text().trimmed();
    const QString supplierId = line.value("supplierid").text().trimmed();
    const QString supplierName = line.value("suppliername").text().trimmed();
    if (code.trimmed().isEmpty() || (catalogueId + supplierId + supplierName).isEmpty())
        return {};

    // Another workstation teaching or importing the same article meanwhile waits here and then finds this one's, where
    // both would otherwise find none and store it twice.
    holdArticle(code, catalogueId, supplierName);
    Record values = taughtValues(line);
    if (const auto stored = findArticle(code, catalogueId, supplierName))
        return dbPutObjByObjId("articles", {{articles.uq_id, (*stored)[articles.uq_id]}}, values).failure;

    if (!catalogueId.isEmpty())
        values.merge({{articles.codelinkedto, ArticleLink::catalogue}, {articles.catalogueid, catalogueId}});
    else if (!supplierName.isEmpty())
        values.merge({{articles.codelinkedto, ArticleLink::supplier},
                      {articles.supplierid, supplierId},
                      {articles.suppliername, supplierName}});
    else
        return {};
    return dbPutObjByObjId("articles", {}, values.set(articles.articlecode, code.trimmed())).failure;
}

} // namespace

void holdArticle(const QString& code, const QString& catalogueId, const QString& supplierName) {
    holdScope(db(), {articles.layoutName(), comparable(articles.articlecode, code).toUpper(),
                     (catalogueId.trimmed().isEmpty() ? "d:" + comparable(articles.suppliername, supplierName)
                                                      : "k:" + comparable(articles.catalogueid, catalogueId))
                         .toUpper()});
}

std::optional<Record> findArticle(const QString& code, const QString& catalogueId, const QString& supplierName) {
    const bool inCatalogue = !catalogueId.trimmed().isEmpty();
    const Text& owner = inCatalogue ? articles.catalogueid : articles.suppliername;
    const QString wanted = comparable(owner, inCatalogue ? catalogueId : supplierName);
    const QList<Value> spellings{comparable(articles.articlecode, code), articles.articlecode.fit(code)};
    for (const Record& row :
         select(articles).where(isIn(articles.articlecode, spellings)).orderBy(articles.uq_id).rows(db())) {
        if (row[owner].trimmed() == wanted)
            return row;
    }
    return std::nullopt;
}

bool updateArticleData(const Record& line) {
    // The article is looked for again with each try, as another workstation may have stored it meanwhile.
    QString failure;
    if (const QString broken = failureOf([&] { failure = inTransaction(db(), [&] { return teach(line); }); });
        !broken.isEmpty())
        failure = broken;
    if (failure.isEmpty())
        return true;
    tell("Artikl se nije mogao spremiti u katalog artikala.\n" + failure, Question::Icon::Warning);
    return false;
}

} // namespace vestar
