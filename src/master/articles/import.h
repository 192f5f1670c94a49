#pragma once

#include "platform/sql/batch.h"
#include "platform/values/record.h"

#include <QHash>

namespace vestar {

enum class ImportMode {
    Free = 1,  ///< without supplier and catalogue
    Supplier,  ///< the chosen supplier's, else the one in the file; no catalogue
    Catalogue, ///< the chosen catalogue's, else the one in the file; no supplier
    AsInFile
};

struct ImportChoice {
    ImportMode mode = ImportMode::Free;
    QString supplierName;
    QString catalogueId;
    QString filePath;
    QString format = "xml";
};

/// One import of articles. Rows are matched with the articles that were stored when it was made, never with each other.
class ArticleImport {
public:
    explicit ArticleImport(ImportChoice choice);

    /// A file's rows as rows of `importedArticles`: fitted to the mode, marked when new, and with the country's name
    /// and the supplementary unit of the code lists where those know them.
    QList<Record> prepare(QList<Record> rows) const;
    /// Updates or inserts an article for each row, each a step of its own (stepOfBatch()) that looks again, under the
    /// hold of the catalogue's teaching (holdArticle()), for an article that another workstation has stored since the
    /// import was made, so that two at once store it once. Gives the codes of those not stored, with why.
    Unstored store(const QList<Record>& rows) const;

private:
    /// Code, supplier's name, catalogue.
    using Identity = QStringList;

    void fitToMode(Record& row) const;
    /// For each row, the `uq_id` of the article that it replaces, or 0.
    QList<qint64> match(const QList<Record>& rows) const;

    ImportChoice m_choice;
    QHash<Identity, qint64> m_stored;
    QString m_chosenSupplierId;
};

} // namespace vestar
