#include "master/articles/import.h"

#include "data/database/db.h"
#include "framework/caches/table_cache.h"
#include "framework/procedures/data_access.h"
#include "master/articles/tables.h"
#include "master/articles/teaching.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/values/guid.h"

#include <QDeadlineTimer>

namespace vestar {
namespace {

using namespace std::chrono_literals;

/// Shows how far a pass over the rows has come, no more often than it can be read.
class Progress {
public:
    explicit Progress(qsizetype total) : m_total(total) {}
    ~Progress() { prompts().clearNotice(); }
    Q_DISABLE_COPY_MOVE(Progress)

    void step() {
        ++m_done;
        if (!m_pause.hasExpired())
            return;
        notify(QString("Zapis %1/%2").arg(m_done, 6).arg(m_total, 6));
        m_pause.setRemainingTime(100ms);
    }

private:
    qsizetype m_total;
    qsizetype m_done = 0;
    QDeadlineTimer m_pause;
};

/// Completes rows from the code lists, reading each distinct code once.
class CodeLists {
public:
    CodeLists() {
        for (const Record& country : select(drzave).columns({drzave.isoa2, drzave.naziv}).rows(db()))
            m_countries.insert(country[drzave.isoa2], country[drzave.naziv]);
        m_cache.addTable(m_nomenclature);
        m_cache.addTable(taric_mea_unt.layoutName());
    }

    void complete(Record& row) {
        row.set(articles.ctyorigname, m_countries.value(row[articles.ctyorigcode], row[articles.ctyorigname]));
        completeUnit(row);
        if (m_cache.failureCount() > 0)
            throw Error("TARIC nije moguće pročitati, pa artikli nisu uvezeni.");
    }

private:
    void completeUnit(Record& row) {
        if (const QString code = row[articles.commodcode]; !code.isEmpty()) {
            // A heading may share its number with the declarable line under it, and only that one has the unit.
            const auto line = m_cache.getRecord(
                m_nomenclature, equals(Term::named("gdnomecode"), code.leftJustified(10, '0')), {{"pls", true}});
            if (line && line->at("sucode").text() != row[articles.sumeacode])
                row.set(articles.sumeacode, line->at("sucode").text()).set(articles.sumeadesc, {});
        }
        if (const auto unit =
                m_cache.getRecord(taric_mea_unt.layoutName(), equals(taric_mea_unt.sucode, row[articles.sumeacode])))
            row.set(articles.sumeadesc, (*unit)[taric_mea_unt.hr_desc]);
    }

    const QString m_nomenclature = "taric_nom"; ///< declared by the tariff module, which stands above this one
    QHash<QString, QString> m_countries;
    TableCache m_cache;
};

QStringList identityOf(const Record& article) {
    return {article[articles.articlecode], article[articles.suppliername], article[articles.catalogueid]};
}

/// What storing a row came to.
struct StoredRow {
    bool added = false; ///< a new article
    QString failure;    ///< why it was not stored; "" when it was
};

/// The oldest article of the row's code, supplier and catalogue that another has stored, none that this import added;
/// 0 when there is none.
qint64 storedByAnother(const Record& row, const QSet<QString>& added) {
    const auto same = [&](const Text& column) { return equals(column, column.fit(row[column])); };
    for (const Record& article :
         select(articles)
             .columns({articles.uq_id, articles.cguid})
             .where(same(articles.articlecode) && same(articles.suppliername) && same(articles.catalogueid))
             .orderBy(articles.uq_id)
             .rows(db())) {
        if (!added.contains(article[articles.cguid]))
            return article[articles.uq_id];
    }
    return 0;
}

/// Stores the row in a transaction of its own into the article that it matched, else into the one that another has
/// stored since the import was made (a line's teaching, another import), else into a new one under this `cguid`.
StoredRow storeRow(const Record& row, qint64 matched, const QString& guid, const QSet<QString>& added) {
    Transaction transaction(db());
    // Under the same hold as the catalogue's teaching, so that whoever stores the article meanwhile is waited for.
    holdArticle(row[articles.articlecode], row[articles.catalogueid], row[articles.suppliername]);
    const qint64 article = matched != 0 ? matched : storedByAnother(row, added);
    const PutResult put = article != 0 ? dbPutObjByObjId("articles", {{articles.uq_id, article}}, row)
                                       : dbPutObjByObjId("articles", {}, Record(row).set(articles.cguid, guid));
    if (!put.saved)
        return {.failure = put.failure};
    transaction.commit();
    return {.added = article == 0};
}

} // namespace

ArticleImport::ArticleImport(ImportChoice choice) : m_choice(std::move(choice)) {
    const auto newestFirst = select(articles)
                                 .columns({articles.uq_id, articles.articlecode, articles.supplierid,
                                           articles.suppliername, articles.catalogueid})
                                 .orderByDescending(articles.uq_id)
                                 .rows(db());
    for (const Record& article : newestFirst) {
        m_stored.insert(identityOf(article), article[articles.uq_id]);
        if (m_chosenSupplierId.isEmpty() && article[articles.suppliername] == m_choice.supplierName)
            m_chosenSupplierId = article[articles.supplierid];
    }
}

void ArticleImport::fitToMode(Record& row) const {
    const ImportMode mode = m_choice.mode;
    if (mode == ImportMode::Free || mode == ImportMode::Catalogue)
        row.set(articles.supplierid, {}).set(articles.suppliername, {});
    if (mode == ImportMode::Free || mode == ImportMode::Supplier)
        row.set(articles.catalogueid, {});

    if (mode == ImportMode::Supplier && !m_choice.supplierName.isEmpty()) {
        if (row[articles.suppliername] != m_choice.supplierName || !m_chosenSupplierId.isEmpty())
            row.set(articles.supplierid, m_chosenSupplierId);
        row.set(articles.suppliername, m_choice.supplierName).set(articles.codelinkedto, ArticleLink::supplier);
    } else if (mode == ImportMode::Catalogue && !m_choice.catalogueId.isEmpty()) {
        row.set(articles.catalogueid, m_choice.catalogueId).set(articles.codelinkedto, ArticleLink::catalogue);
    }
}

QList<qint64> ArticleImport::match(const QList<Record>& rows) const {
    QList<qint64> matches;
    for (const Record& row : rows)
        matches << m_stored.value(identityOf(row));
    if (m_choice.mode != ImportMode::Supplier && m_choice.mode != ImportMode::Catalogue)
        return matches;

    // A free article is taken over once: a second supplier's row of that code would overwrite the first one's.
    QSet<qint64> taken(matches.begin(), matches.end());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const qint64 free = m_stored.value({rows[i][articles.articlecode], QString(), QString()});
        if (matches[i] == 0 && !taken.contains(free))
            taken.insert(matches[i] = free);
    }
    return matches;
}

QList<Record> ArticleImport::prepare(QList<Record> rows) const {
    CodeLists codeLists;
    Progress progress(rows.size());
    for (Record& row : rows) {
        progress.step();
        fitToMode(row);
        codeLists.complete(row);
    }
    const QList<qint64> matches = match(rows);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].set(importedArticles.newarticle, matches[i] == 0);
    return rows;
}

Unstored ArticleImport::store(const QList<Record>& rows) const {
    const QList<qint64> matches = match(rows);
    Progress progress(rows.size());
    Unstored unsaved;
    // What this import stored matches none of its rows; what another stored since it was made does.
    QSet<QString> added;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        progress.step();
        const QString guid = getGuid();
        const StepOutcome<StoredRow> step =
            stepOfBatch(db(), [&] { return storeRow(rows[i], matches[i], guid, added); });
        if (unsaved.took(rows[i][articles.articlecode], step, &StoredRow::failure) && step.stood->added)
            added.insert(guid);
    }
    return unsaved;
}

} // namespace vestar
