#pragma once

#include "master/articles/tables.h"
#include "outside/b2bpartners/tables.h"
#include "platform/sql/batch.h"

namespace vestar {

/// The documents of a retailer's goods-receipt workbook, as the wizard lists them.
struct CurImpTrold2 : Layout {
    CurImpTrold2() : Layout("curimptrold2") {}
    Logical doproc{this, "doproc", {.caption = " "}};
    Logical imported{this, "imported", {.caption = "Uvezen"}}; ///< the register holds it; step two leaves it
    Text doctype{this, "doctype", 1, {.caption = "Vrsta"}};    ///< "R" invoice, "K" correction
    Text invrefnum{this, "invrefnum", 40, {.caption = "Broj rn."}};
    Date dlvdate{this, "dlvdate", {.caption = "Isporučeno"}};
    Date procdate{this, "procdate", {.caption = "Obrađeno"}};
    Number totalnumitems{this, "totalnumitems", 8, 0, {.caption = "Stavaka"}};
    Number totalnettomass{this, "totalnettomass", 16, 3, {.caption = "Neto masa"}};
    Number totalamount{this, "totalamount", 16, 2, {.caption = "Iznos"}};
};
extern const CurImpTrold2 curimptrold2;

/// Supplier codes that the customer's list lacks, in the columns of `b2bpartners`.
struct CurNewB2bPartners : B2bPartnerColumns<Layout> {
    CurNewB2bPartners() : B2bPartnerColumns("curnewb2bpartners", "curnewb2bpartners") {}
};
extern const CurNewB2bPartners curnewb2bpartners;

/// Articles that the chosen catalogue lacks, in the columns of `articles`.
struct CurNewArticles : ArticleColumns<Layout> {
    CurNewArticles() : ArticleColumns("curnewarticles", "curnewarticles") {}
};
extern const CurNewArticles curnewarticles;

/// One line of the workbook.
struct ReceiptLine {
    QString tarifa, artnum, desc1, suppliercode, suppliername, ctydisp, ctyorig, currency, invrefnum;
    Decimal kol, tezina, amount;
    QDate dlvdate, procdate;
};

/// The day that a date cell shows, else 1 January 1900 and as many days as the number that its text begins with.
QDate receiptDate(const Value& cell);

/// A retailer's goods receipts for one customer (its `skr_naziv`) and catalogue: read, then stored as invoices, one
/// for each document (number with both dates). A number that comes again under other dates is a correction ("K")
/// that holds the reversal of each stored line that the sheet no longer shows and each sheet line not stored yet.
class GoodsReceiptImport {
public:
    GoodsReceiptImport(QString customer, QString catalogue);

    /// The workbook's lines from 1980 on, grouped into documents marked as stored or not. Throws Error when the
    /// file cannot be read.
    void read(const QString& path);
    /// The documents in the order of their number and dates, as curimptrold2.
    QList<Record> documents() const;
    /// Codes and articles not known yet, every line examined; those of earlier reads stay.
    void addNewCodes(QList<Record>& partners, QList<Record>& articles) const;
    /// Stores each document that is to be processed and not imported yet, each a step of its own (stepOfBatch()),
    /// done again where the server ends it; marks those stored as imported. A document that another workstation has
    /// stored since it was read is found again inside that step, and only marked. Gives the numbers of those that
    /// were not stored with why, the others stored all the same.
    Unstored store(QList<Record>& documents) const;

private:
    struct Document {
        QString number;
        QDate delivered, processed;
        QList<ReceiptLine> lines;
    };
    std::optional<Record> supplierOf(const QString& code) const;
    QString issuerIdOf(const Document& document) const;
    Record header(const Document& document, const QString& type) const;
    QList<Record> correction(const Document& document, const Record& head) const;
    Record completed(Record line, const Record& head) const;
    /// The document as an imported invoice of this type, its correction read inside the transaction of store().
    Record invoiceOf(const Document& document, const QString& type) const;
    /// Stores the document in a transaction of its own, unless it is stored already; why it was not stored, "" when it
    /// stands.
    QString storeDocument(const Document& document, const QString& type) const;
    /// The stored head is that of the document: the same dates.
    static bool isOf(const Document& document, const Record& head);
    QList<Record> storedHeads(const QString& number, const QString& issuerId) const;

    QString m_customer;
    QString m_catalogue;
    QList<Document> m_documents;
    QHash<QString, QString> m_countries;
    QList<Record> m_suppliers; ///< the customer's rows of b2bpartners
};

} // namespace vestar
