/*
 * Turns a declaration's parties, goods and XML tables into text for printing. The XML is read with
 * the layout of its table, and rowsWith also drops the rows whose key column is blank. Documents
 * pass through a list of entries: previousDocuments or producedDocuments fills it, mergedByType
 * can condense it, and a matching text function writes it out. Lines are broken by "\r" alone. The
 * functions keep no state between calls.
 */
#include "guarantees/print_texts.h"

#include "guarantees/layouts.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"
#include "platform/values/format.h"

namespace vestar {
namespace {

// `filled` alone decides whether a row counts: a package row that has marks but no kind is left
// out.
QList<Record> rowsWith(const Text& filled, const Layout& layout, const QString& xml) {
    QList<Record> rows = rowsFromXml(xml, layout);
    rows.removeIf([&](const Record& row) { return isEmpty(row[filled]); });
    return rows;
}

// Takes any layout that has `doctype`, `docref` and `complinf`, so both kinds of documents share
// it though their layouts have no closer common base than Layout.
template <class DocumentsLayout>
QList<DocumentEntry> documentsOf(const DocumentsLayout& layout, const QString& xml) {
    QList<DocumentEntry> documents;
    for (const Record& row : rowsWith(layout.doctype, layout, xml))
        documents.append({row[layout.doctype].trimmed(), row[layout.docref].trimmed(), row[layout.complinf].trimmed()});
    return documents;
}

QString packageText(const Record& row, PackagesForm form) {
    const QString kind = row[gditempackages.packageskind].trimmed();
    const QString name = row[gditempackages.complinf].trimmed();
    const QString number = displayNumber(row[gditempackages.packagesnum], 0, Grouping::None);
    const QString marks = row[gditempackages.packagesmarandnum].trimmed();
    // Kind CT named Karton, number 5 and marks AB give "5/CT - Karton - " or "(5 CTAB) ",
    // depending on the form. The values go into a single arg call, since in chained calls a "%1"
    // within the marks would itself be replaced.
    switch (form) {
    case PackagesForm::Marks: return marks + ' ';
    case PackagesForm::NumberAndKind: return QString("%1/%2 - %3 - \r").arg(number, kind, name);
    case PackagesForm::SecurityList: return QString("%1 %2  %3 - %4\r").arg(number, kind, name, marks);
    case PackagesForm::Bracketed: return QString("(%1 %2%3) ").arg(number, kind, marks);
    // Leaves the switch for the return below it, so the function ends in a return whatever the
    // value.
    case PackagesForm::Full: break;
    }
    return QString("%1 %2 - %3 %4\r").arg(kind, name, number, marks);
}

} // namespace

QString partyLines(const Record& row, const Trader& party) {
    const auto part = [&](const Text& column) { return row[column].trimmed(); };
    // The name decides: without it nothing is printed, even if an address is present. With it
    // there are always four lines, and an empty part leaves its line or spaces in place.
    if (part(party.name).isEmpty())
        return {};
    return QString("%1\r%2\r%3 %4\r%5  %6")
        .arg(part(party.name), part(party.strandnum), part(party.postcode), part(party.city), part(party.ctycode),
             part(party.ctyname));
}

QString securityPartyLines(const Record& row, const Trader& security, const Trader& ordinary) {
    // The ordinary party stands in when the security party has no name, or when its type says that
    // it is the same.
    const bool isOrdinary = isEmpty(row[security.name]) || row[security.type] == TraderType::same;
    return partyLines(row, isOrdinary ? ordinary : security);
}

QString containersText(QString containers) {
    if (isEmpty(containers))
        return {};
    // "A\r\nB" becomes "A;B" with a closing "\r": each carriage return turns into the separator
    // and the line feeds are dropped.
    return containers.replace('\r', ';').remove('\n') + '\r';
}

QString sensitiveGoodsText(const QString& code, Decimal quantity) {
    QString text;
    if (!isEmpty(code))
        text += "Oznaka osjetljive robe: " + code.trimmed() + '\r';
    if (!quantity.isZero()) {
        // A whole quantity is shown without decimals, any other with three: 2.000 as 2, but 2.5
        // with the decimals 500.
        const int places = quantity == quantity.rounded(0) ? 0 : 3;
        text += "Količina osjetljive robe: " + displayNumber(quantity, places, Grouping::None) + '\r';
    }
    return text;
}

QString sensitiveGoodsList(const QString& xml, const QString& mode) {
    const auto& layout = gditemsgicodes;
    QString codes;
    QString quantities;
    for (const Record& row : rowsFromXml(xml, layout)) {
        // The test covers both texts, so the codes and the quantities stay in step: the third code
        // belongs to the third quantity.
        if (row[layout.sensgoodsquantity] > 0) {
            codes += row[layout.sensgoodscode].trimmed() + ' ';
            quantities += displayNumber(row[layout.sensgoodsquantity], 3, Grouping::None) + ' ';
        }
    }
    // The mode is read in either case; anything but C or Q gives an empty text.
    return mode.toUpper() == "C" ? codes : mode.toUpper() == "Q" ? quantities : QString();
}

QString packagesText(const QString& xml, PackagesForm form) {
    QString text;
    for (const Record& row : rowsWith(gditempackages.packageskind, gditempackages, xml))
        text += packageText(row, form);
    // These two forms run on in one line, so their last space is cut off. The others keep the "\r"
    // that ends their last line.
    return form == PackagesForm::Marks || form == PackagesForm::Bracketed ? text.trimmed() : text;
}

QList<DocumentEntry> previousDocuments(const QString& xml) {
    return documentsOf(gditemprevadmref, xml);
}

QList<DocumentEntry> producedDocuments(const QString& xml) {
    return documentsOf(gditemproddoccert, xml);
}

// Types keep the order in which they first appear, with the complement of their first entry. The
// entries X a, Y b, X c, X a become X "a, c" and Y "b".
QList<DocumentEntry> mergedByType(const QList<DocumentEntry>& documents) {
    QList<DocumentEntry> merged;
    // Holds positions, not pointers, because appending to `merged` may move its elements.
    QHash<QString, qsizetype> placeOfType;
    QSet<std::pair<QString, QString>> listed;
    for (const DocumentEntry& document : documents) {
        if (!placeOfType.contains(document.type)) {
            placeOfType.insert(document.type, merged.size());
            merged.append({document.type, {}, document.complement});
        }
        // Stands after the type has been added, so a type whose documents have no reference is
        // still listed.
        if (document.reference.isEmpty() || listed.contains({document.type, document.reference}))
            continue;
        listed.insert({document.type, document.reference});
        // This reference into the list is valid only until the next append, so it is fetched anew
        // for each document.
        QString& references = merged[placeOfType[document.type]].reference;
        references += (references.isEmpty() ? "" : ", ") + document.reference;
    }
    return merged;
}

QString previousDocumentsText(const QList<DocumentEntry>& documents) {
    QString text;
    // Trimming each line removes the spaces that a missing reference or complement would leave at
    // its end.
    for (const auto& [type, reference, complement] : documents)
        text += QString("%1 %2 %3").arg(type, reference, complement).trimmed() + '\r';
    return text;
}

QString producedDocumentsText(const QList<DocumentEntry>& documents) {
    QString text;
    // The complement comes before the reference here, and the dash is printed even when either is
    // empty.
    for (const auto& [type, reference, complement] : documents)
        text += QString("%1 %2 - %3\r").arg(type, complement, reference);
    return text;
}

QString specialMentionsText(const QString& xml) {
    // Declared outside the attempted block so that it can still be returned after it.
    QString text;
    attempt([&] {
        for (const Record& row : rowsWith(gditemspecment.addinfocode, gditemspecment, xml))
            text += row[gditemspecment.addinfocode].trimmed() + ' ' + row[gditemspecment.addinfotext].trimmed() + '\r';
    });
    return text;
}

QString itineraryText(const QString& xml) {
    QString text;
    for (const Record& row : rowsWith(gdheaditinerary.ctycode, gdheaditinerary, xml))
        text += row[gdheaditinerary.ctycode].trimmed() + "  ";
    return text;
}

QString transitOfficeCode(const QString& xml, qint64 number) {
    // The number counts from 1, so 2 means offices[1], and one out of range gives an empty text.
    // Rows with a blank code are not dropped here, as that would shift the numbers of those after
    // them.
    const QList<Record> offices = rowsFromXml(xml, gdheadtrcustoff);
    return number < 1 || number > offices.size() ? QString()
                                                 : offices[number - 1][gdheadtrcustoff.custoffrefnum].trimmed();
}

} // namespace vestar
