/*
 * Turns the stored memos and amounts of an import declaration into the text that its print
 * templates show. addImportFormatters binds the functions to the names that templates call: some
 * are handed a memo, a record or a cursor's alias, others read the current item and header, or all
 * items, from the session's cursors. The item's documents, mentions and taxes are read through
 * rowsWith, which drops rows without their key column and turns a failed read into a message and
 * no rows. The columns of a tax table come from separate calls and line up because they all filter
 * on the tax type.
 */
#include "import/print/formatters.h"

#include "framework/component/registry.h"
#include "guarantees/print_texts.h"
#include "import/declaration/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/cursor/data_session.h"
#include "platform/diagnostics/error.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/expression/scope.h"
#include "platform/values/format.h"

namespace vestar {
namespace {

/// The rows that have `filled`, in their stored order. What cannot be read is told, and gives none.
QList<Record> rowsWith(const Text& filled, const Layout& layout, const QString& xml) {
    // Declared outside the try, so a failed read leaves the list empty and the caller prints
    // nothing for this table.
    QList<Record> rows;
    try {
        rows = rowsFromXml(xml, layout);
    } catch (const Error& error) {
        logError(error);
        tell("Podaci ispisa nisu čitljivi (" + layout.layoutName() + "): " + error.message(), Question::Icon::Warning);
    }
    // Rows with a blank key column go here, so callers can print the key without testing it.
    rows.removeIf([&](const Record& row) { return isEmpty(row[filled]); });
    return rows;
}

// Two decimals and no thousands separators, as itemValuesText prints its amounts.
QString plain(Decimal number) {
    return displayNumber(number, 2, Grouping::None);
}

/// At most four decimals, without trailing zeros: "10.109,78", "25", "2,7".
QString shortest(Decimal number) {
    QString text = displayNumber(number, 4);
    // The comma ends the loop, so "100,0000" is cut to "100," and then to "100", not to "1". The
    // test for a comma protects the zeros of a text that has no decimals.
    while (text.endsWith('0') && text.contains(','))
        text.chop(1);
    if (text.endsWith(','))
        text.chop(1);
    return text;
}

// Compared with trimmed, upper-cased types, so entries must be in capitals.
const QStringList valueDocumentTypes{"N380", "N325", "N935", "D005", "D008"};

/// The value codes in the order in which the form lists them, with the item's column of each.
const QList<std::pair<QString, QString>>& listedValueCodes() {
    // Built once, at the first call. The order of the pairs is the order of printing, and CV001 is
    // read from custvalue, not from the item's cv001.
    static const QList<std::pair<QString, QString>> codes = [] {
        QList<std::pair<QString, QString>> all{{"CV001", "custvalue"}};
        // Padded to three digits: 2 gives "CV002" and the column "cv002".
        for (int number = 2; number <= 18; ++number)
            all.append(
                {QString("CV%1").arg(number, 3, 10, QChar('0')), QString("cv%1").arg(number, 3, 10, QChar('0'))});
        all.append(
            {{"VPUP1", "vpup1"}, {"VPIP1", "vpip1"}, {"SV001", "sv001"}, {"SV002", "sv002"}, {"PV001", "pv001"}});
        return all;
    }();
    return codes;
}

/// Whether the form lists a value element even when it is 0: the delivery terms say that the buyer bore it.
bool listedAtZero(const QString& code, const QString& terms) {
    // The test for empty terms must come before front(), which needs a character. "CIF" lists
    // CV010 and CV011 even at 0, "EXW" does not.
    if ((code == "CV010" || code == "CV011") && !terms.isEmpty() && QString("DCF").contains(terms.front()))
        return true;
    if (code == "CV015" && terms.startsWith("DDP"))
        return true;
    // Compares the first three letters, so terms with something after the code still match.
    if (code == "SV002")
        return QStringList{"EXW", "FAS", "FCA", "FOB"}.contains(terms.left(3));
    return code == "PV001";
}

// Gives one line for each row with a tax type, in stored order, whatever the column. That keeps
// the columns of one table level with each other.
QStringList taxLines(const QString& xml, const std::function<QString(const Record&)>& line) {
    QStringList lines;
    for (const Record& row : rowsWith(aisgditemtaxcalcdata.taxtype, aisgditemtaxcalcdata, xml))
        lines << line(row);
    return lines;
}

/// The sums of the taxes of all items by type, in the order in which the types first come.
QList<std::pair<QString, Decimal>> taxTotals(const QList<Record>& items) {
    const auto& t = aisgditemtaxcalcdata;
    QList<std::pair<QString, Decimal>> totals;
    for (const Record& item : items) {
        for (const Record& row : rowsWith(t.taxtype, t, item[aisgditem.taxcalcdata])) {
            const QString type = row[t.taxtype];
            // A linear search keeps the types in order of appearance, which a sorted map would
            // lose. An item with A00 2471.04 and B00 23497.76, followed by one with B00 3875,
            // gives A00 2471.04 and B00 27372.76.
            auto found = std::ranges::find(totals, type, &std::pair<QString, Decimal>::first);
            if (found == totals.end())
                totals.append({type, row[t.taxamount]});
            else
                found->second = found->second + row[t.taxamount];
        }
    }
    return totals;
}

// All items of the declaration, so the totals do not depend on where the item cursor stands.
QList<Record> itemsOf(const DataSession& cursors) {
    return cursors[aisgditem].rows();
}

} // namespace

QString importPreviousDocumentsText(const QString& xml) {
    const auto& p = aisgditemprevadmref;
    QString text;
    int position = 0;
    for (const Record& row : rowsWith(p.doctype, p, xml)) {
        text += QString("(%1 %2 %3)").arg(row[p.doctype].trimmed(), row[p.doccode].trimmed(), row[p.docref].trimmed());
        // Counts printed rows: of three documents, the second is followed by the break and the
        // third ends without one.
        if (++position % 2 == 0)
            text += '\r';
    }
    return text;
}

QString importProducedDocumentsText(const QString& xml) {
    const auto& d = aisgditemproddoccert;
    QString text;
    for (const Record& row : rowsWith(d.doctype, d, xml))
        text += QString("(%1)(%2) ").arg(row[d.doctype].trimmed(), row[d.docref].trimmed());
    return text;
}

QString valueDocumentsText(const QString& xml) {
    const auto& d = aisgditemproddoccert;
    QString text;
    for (const Record& row : rowsWith(d.doctype, d, xml)) {
        // Other types, such as N705, are left out. A reference given under two listed types is
        // printed twice.
        if (valueDocumentTypes.contains(row[d.doctype].trimmed().toUpper()))
            text += ", " + row[d.docref].trimmed();
    }
    // Drops the first comma but keeps the space after it, giving " R1, R2". With no matching
    // document the text is empty and stays so.
    return text.mid(1);
}

QString otherMentionsText(const QString& xml) {
    const auto& m = aisgditemspecmentoth;
    QString text;
    for (const Record& row : rowsWith(m.addinfocode, m, xml)) {
        text += '(' + row[m.addinfocode].trimmed();
        // A missing date is invalid and is left out together with its space, so a mention with
        // nothing but a code prints as the code in brackets.
        if (const QDate day = row[m.addinfodate]; day.isValid())
            text += ' ' + displayDate(day);
        if (!isEmpty(row[m.addinfotext]))
            text += ' ' + row[m.addinfotext].trimmed();
        text += ") ";
    }
    return text;
}

QString participantsText(const QString& xml) {
    const auto& p = aisgditemspecmentpip;
    QString text;
    for (const Record& row : rowsWith(p.addinfocode, p, xml)) {
        text += '(' + row[p.addinfocode].trimmed();
        // Pointers to the columns, in printing order. A blank part is skipped with its comma, so
        // no gap shows between the others.
        for (const Text* part : {&p.tin, &p.name, &p.strandnum, &p.postcode, &p.city, &p.ctycode}) {
            if (!isEmpty(row[*part]))
                text += ", " + row[*part].trimmed();
        }
        text += ") ";
    }
    return text;
}

Decimal itemValue(const Record& item, const QString& code) {
    const QString wanted = code.trimmed().toUpper();
    if (wanted == "CV001")
        return item[aisgditem.custvalue];
    // toInt gives 0 when letters follow "CV", so such a code falls through. CV021 is above 18 and
    // is looked for in the item's three free slots below.
    if (wanted.startsWith("CV") && wanted.mid(2).toInt() >= 2 && wanted.mid(2).toInt() <= 18)
        return item.value(wanted.toLower()).number();
    const CostAmounts& costs = aisgditem.costs;
    for (const auto& [type, amount] :
         {std::pair{&costs.cvxt1type, "cvxt1"}, {&costs.cvxt2type, "cvxt2"}, {&costs.cvxt3type, "cvxt3"}}) {
        // Without the test for an empty code, it would match a slot whose type is blank and return
        // that slot's amount. The first slot of the wanted type answers.
        if (!wanted.isEmpty() && item[*type].trimmed().toUpper() == wanted)
            return item[costs.of(amount)];
    }
    return 0;
}

QString itemValuesText(const Record& item, const Record& head) {
    const QString terms = head[aisgdhead.dlvtermcode].trimmed().toUpper();
    QString text;
    for (const auto& [code, column] : listedValueCodes()) {
        const Decimal value = item.value(column).number();
        // With terms "CIF", customs value 91520, CV010 at 1500 and nothing else set, the form
        // lists CV001, CV010, CV011 at 0 and PV001 at 0.
        if (code == "CV001" || listedAtZero(code, terms) || !value.isZero())
            text += QString("(%1)( %2) ").arg(code, plain(value));
    }
    const auto& v = aisgdheadspecmentval;
    const QList<Record> costs = rowsFromXml(head[aisgdhead.specmentval], v);
    // The related-party flags are taken from the first row; a header without rows prints none.
    if (!costs.isEmpty()) {
        for (const auto& [code, flag] :
             {std::pair{"DV07A", &v.dv07a}, {"DV07B", &v.dv07b}, {"DV08A", &v.dv08a}, {"DV08B", &v.dv08b}}) {
            if (costs.first()[*flag])
                text += QString("(%1)(DA) ").arg(code);
        }
    }
    return text;
}

QString itemUnitsText(const Record& item) {
    const auto& i = aisgditem;
    QString text;
    // The declared units come first, then the calculated ones. The unit code decides whether a
    // pair is printed, so a unit with quantity 0 still appears.
    for (const auto& [quantity, unit] : {std::pair{&i.su1quantity, &i.su1code},
                                         {&i.su2quantity, &i.su2code},
                                         {&i.calcsu1quantity, &i.calcsu1code},
                                         {&i.calcsu2quantity, &i.calcsu2code}}) {
        if (!isEmpty(item[*unit]))
            text += QString("(%1 %2) ").arg(displayNumber(item[*quantity], 3), item[*unit].trimmed());
    }
    return text;
}

QString taxColumn(const QString& xml, const QString& column) {
    const auto& t = aisgditemtaxcalcdata;
    const QString id = column.trimmed();
    // Numbers are padded on the left, to 12 characters for base and rate and 14 for the amount, so
    // that their digits stand under each other in a fixed-width font. A longer number is not cut.
    const std::map<QString, std::function<QString(const Record&)>> columns{
        {"1", [&](const Record& row) { return row[t.taxtype]; }},
        {"2", [&](const Record& row) { return shortest(row[t.taxbase]).rightJustified(12); }},
        {"3", [&](const Record& row) { return shortest(row[t.taxrate]).rightJustified(12); }},
        {"4", [&](const Record& row) { return displayNumber(row[t.taxamount], 2).rightJustified(14); }},
    };
    const auto found = columns.find(id);
    // An unknown column gives "" before the memo is read, so no message about the memo appears.
    if (found == columns.end())
        return {};
    QString text;
    for (const QString& line : taxLines(xml, found->second))
        text += line + '\r';
    return text;
}

QString taxTotalsColumn(const QList<Record>& items, const QString& column) {
    const QString id = column.trimmed();
    // Tested first, so an unknown column does not read the memo of each item.
    if (id != "1" && id != "2")
        return {};
    QString text;
    // Both columns walk the same totals, so a type and its sum land on the same line.
    for (const auto& [type, total] : taxTotals(items))
        text += (id == "1" ? type : displayNumber(total, 2).rightJustified(14)) + '\r';
    return text;
}

Decimal itemTaxTotal(const QString& xml) {
    Decimal total = 0;
    // Rows without a tax type do not count, just as taxColumn does not print them, so the sum
    // agrees with the printed amounts.
    for (const Record& row : rowsWith(aisgditemtaxcalcdata.taxtype, aisgditemtaxcalcdata, xml))
        total = total + row[aisgditemtaxcalcdata.taxamount];
    return total;
}

void addImportFormatters(Registry& registry) {
    // The function pointer is captured by value, because the registered lambda is called after
    // addText has gone out of scope.
    const auto addText = [&](const QString& name, QString (*format)(const QString&)) {
        registry.addPrintFunction(
            name, 1, [format](const Arguments& given, const DataSession&) { return format(given[0].text()); });
    };
    addText("f_prn_aisprevadmref", importPreviousDocumentsText);
    addText("f_prn_aisproddoccert", importProducedDocumentsText);
    addText("f_prn_dcvrn", valueDocumentsText);
    addText("f_prn_specmentoth", otherMentionsText);
    addText("f_prn_specmentpip", participantsText);
    // packagesText is given a second argument here, so a lambda without captures wraps it; it
    // converts to the plain function pointer that addText takes.
    addText("f_prn_packageskind_31_UCDBIS",
            [](const QString& xml) { return packagesText(xml, PackagesForm::Bracketed); });

    const auto addParty = [&](const QString& name, std::function<QString(const Record&)> format) {
        registry.addPrintFunction(name, 1, [format](const Arguments& given, const DataSession& cursors) {
            // The template passes the alias of a cursor as text, and the party is read from that
            // cursor's row. A blank alias prints nothing.
            const QString alias = given[0].text().trimmed();
            return alias.isEmpty() ? QString() : format(cursors[alias].row());
        });
    };
    addParty("f_prn_exporter", [](const Record& row) { return partyLines(row, aisgdhead.exporter); });
    addParty("f_prn_exportersec",
             [](const Record& row) { return securityPartyLines(row, aisgdhead.exportersec, aisgdhead.exporter); });

    registry.addPrintFunction("f_prn_aisgditem", 1, [](const Arguments& given, const DataSession&) {
        const Record item = given[0].record();
        const auto& i = aisgditem;
        QString text = packagesText(item[i.packages]) + containersText(item[i.containers]);
        for (const Text* line : {&i.tartxt, &i.goodsdesc}) {
            if (!isEmpty(item[*line]))
                text += item[*line].trimmed() + '\r';
        }
        // trimmed() applies to the sensitive goods text alone; the breaks that end the lines
        // before it stay.
        return text + sensitiveGoodsText(item[i.sensgoodscode], item[i.sensgoodsquantity]).trimmed();
    });

    // Of the current item
    registry.addPrintFunction("f_prn_specmentval", 1, [](const Arguments&, const DataSession& cursors) {
        // The argument is not read. Item and header come from where their cursors stand, so the
        // item cursor must be on the item being printed.
        return itemValuesText(cursors[aisgditem].row(), cursors[aisgdhead].row());
    });
    registry.addPrintFunction("f_prn_suppvalues", 1, [](const Arguments&, const DataSession& cursors) {
        return itemUnitsText(cursors[aisgditem].row());
    });
    registry.addPrintFunction("f_getcvvalue", 1, [](const Arguments& given, const DataSession& cursors) {
        return itemValue(cursors[aisgditem].row(), given[0].text());
    });

    // Taxes
    registry.addPrintFunction("f_prn_taxcalcdata", 2, [](const Arguments& given, const DataSession&) {
        return taxColumn(given[0].text(), given[1].text());
    });
    // Reads all items, so it gives the same text whichever item is current.
    registry.addPrintFunction("f_prn_taxcalcdata_total", 1, [](const Arguments& given, const DataSession& cursors) {
        return taxTotalsColumn(itemsOf(cursors), given[0].text());
    });
    registry.addPrintFunction("f_item_taxcalcdata_total", 1,
                              [](const Arguments& given, const DataSession&) { return itemTaxTotal(given[0].text()); });
    registry.addPrintFunction("f_taxcalcdata_total", 1, [](const Arguments&, const DataSession& cursors) {
        Decimal total = 0;
        // Adds up the sums by type: A00 2471.04 and B00 27372.76 give 29843.80.
        for (const auto& [type, sum] : taxTotals(itemsOf(cursors)))
            total = total + sum;
        return total;
    });
}

} // namespace vestar
