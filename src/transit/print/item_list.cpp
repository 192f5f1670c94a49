/*
 * Decides whether a declaration needs a separate list of items beside its main document. The cheap
 * tests on the header and the number of items come first; only a single item is compared with the
 * header and then measured against the boxes.
 */
#include "transit/print/item_list.h"

#include "guarantees/print_texts.h"
#include "transit/declaration/tables.h"
#include "transit/print/formatters.h"

namespace vestar {
namespace {

// Of boxes 31, 40 and 44 in accompanying_document.xml, for a text in capitals.
constexpr int lettersInHalfALine = 40;
constexpr int linesOfBox31 = 12;
constexpr int linesOfBox40 = 8;
constexpr int linesOfBox44 = 7;

// Rounds each paragraph up to whole lines: 85 letters at 40 a line give (85 + 39) / 40 = 3. Empty
// paragraphs are skipped and count as no line.
qsizetype linesOf(const QString& text, int lettersInALine) {
    qsizetype lines = 0;
    for (const QString& paragraph : text.split('\r', Qt::SkipEmptyParts))
        lines += (paragraph.size() + lettersInALine - 1) / lettersInALine;
    return lines;
}

bool fitsTheBoxes(const Record& item) {
    const QString box40 = previousDocumentsText(previousDocuments(item[gditem.prevadmref]));
    const QString box44 =
        producedDocumentsText(producedDocuments(item[gditem.proddoccert])) + specialMentionsText(item[gditem.specment]);
    // Box 44 is measured at the full width of 80 letters, the other two at 40.
    return linesOf(goodsText(item), lettersInHalfALine) <= linesOfBox31 &&
           linesOf(box40, lettersInHalfALine) <= linesOfBox40 && linesOf(box44, 2 * lettersInHalfALine) <= linesOfBox44;
}

bool addsToTheHeader(const Record& head, const Record& item) {
    // An empty value on the item adds nothing. "RS" on the item against "HR" on the header does,
    // as the header alone would then mislead.
    return std::ranges::any_of(
        std::array{&gditem.typeofdecl, &gditem.consignor.name, &gditem.consignee.name, &gditem.ctydispexpcode,
                   &gditem.ctydestcode},
        [&](const Text* column) { return !isEmpty(item[*column]) && item[*column] != head[*column]; });
}

} // namespace

bool hasItemList(const Record& head, const QList<Record>& items) {
    if (head[gdhead.security] || items.size() > 1)
        return true;
    // The test for an empty list guards first(): a declaration without items and without security
    // data has no list.
    return !items.isEmpty() && (addsToTheHeader(head, items.first()) || !fitsTheBoxes(items.first()));
}

} // namespace vestar
