/*
 * Gives print templates their functions for transit documents. Four adapters wrap plain C++
 * functions by what these need: a row found by its cursor's alias, a text, several values, or the
 * whole declaration. The texts themselves come partly from here and largely from the shared print
 * texts, so that a box reads alike wherever it is printed. Functions of the whole declaration read
 * the `gdhead` and `gditem` cursors of the session, which must therefore be open in it.
 */
#include "transit/print/formatters.h"

#include "framework/component/registry.h"
#include "framework/messages/messages.h"
#include "framework/procedures/data_access.h"
#include "guarantees/print_texts.h"
#include "platform/cursor/data_session.h"
#include "platform/diagnostics/error.h"
#include "platform/expression/scope.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

/// Of the arguments role, name, street, postcode, city, country code and country name.
QString traderLine(const Arguments& given) {
    const auto part = [&](int index) { return given[index].text().trimmed(); };
    // The name decides: without it the line is empty even if an address is given. The role,
    // argument 0, is not printed.
    if (part(1).isEmpty())
        return {};
    // All parts go into one call of arg(), so a "%1" inside a name is not replaced in turn.
    // "Firma", "Ulica 1", "10000", "Zagreb", "HR" and "Hrvatska" give "Firma/Ulica 1/10000
    // Zagreb/HR Hrvatska".
    return QString("%1/%2/%3 %4/%5 %6").arg(part(1), part(2), part(3), part(4), part(5), part(6));
}

QString officeLine(const QString& reference) {
    const Record office = dbGetDataByFieldValue("carine", carine.offcode, reference);
    // An unknown code prints as nothing, not as a row of bare commas.
    if (!isFound(office))
        return {};
    const auto part = [&](const Text& column) { return office[column].trimmed(); };
    return QString("%1, %2, %3 %4, %5 - %6")
        .arg(part(carine.offname), part(carine.strandnum), part(carine.postcode), part(carine.city),
             part(carine.ctycode), part(carine.ctyname));
}

// Of the whole declaration

/// Of a header or an item; "" when it names none.
QString securityConsigneeLine(const Record& row, const Trader& security, const Trader& ordinary) {
    // A name in the security columns wins over the type, unlike in securityParty, which looks at
    // the type alone. The ordinary party steps in when that name is empty and the type says
    // "same"; with another type and no name, the result is "".
    const Trader& party = isEmpty(row[security.name]) && row[security.type] == TraderType::same ? ordinary : security;
    const auto part = [&](const Text& column) { return row[column].trimmed(); };
    if (part(party.name).isEmpty())
        return {};
    return QString("%1, %2, %3, %4\r")
        .arg(part(party.name), part(party.strandnum), part(party.city), part(party.ctycode));
}

QString allSecurityConsignees(const DataSession& cursors) {
    // A consignee on the header stands for the whole declaration, so the items are read only when
    // the header gives none.
    QString text = securityConsigneeLine(cursors[gdhead].row(), gdhead.consigneesec, gdhead.consignee);
    if (!text.isEmpty())
        return text;
    Cursor items = cursors[gditem];
    // Sorting by the security name brings items of one consignee together. Repeats are not merged:
    // three items for the same party give three lines.
    items.setOrder({{gditem.consigneesec.name.name}});
    for (const Record& item : items.rows())
        text += securityConsigneeLine(item, gditem.consigneesec, gditem.consignee);
    return text;
}

QString allDescriptions(const DataSession& cursors) {
    QString text;
    // Each item ends in '\r', so an item without a description still takes up an empty line.
    for (const Record& item : cursors[gditem].rows())
        text += item[gditem.goodsdesc].trimmed() + '\r';
    return text;
}

QString currentContainers(const DataSession& cursors) {
    // Takes the item on which the cursor stands, not all items as the functions around it do.
    return containersText(cursors[gditem][gditem.containers]);
}

/// Stops at an item that cannot be read, and tells the operator.
QList<DocumentEntry> allDocuments(const DataSession& cursors, const Memo& memo,
                                  QList<DocumentEntry> (*read)(const QString&)) {
    QList<DocumentEntry> documents;
    // The try encloses the loop, so the documents read before the failure are kept and printed. If
    // the third of five items cannot be read, the result holds those of the first two.
    try {
        for (const Record& item : cursors[gditem].rows())
            documents << read(item[memo]);
    } catch (const Error& error) {
        dialog(error.message());
    }
    return mergedByType(documents);
}

QString allPreviousDocuments(const DataSession& cursors) {
    return previousDocumentsText(allDocuments(cursors, gditem.prevadmref, previousDocuments));
}

QString allProducedDocuments(const DataSession& cursors) {
    return producedDocumentsText(allDocuments(cursors, gditem.proddoccert, producedDocuments));
}

// By what they are given

void addRowFormatters(Registry& registry) {
    const auto add = [&](const QString& name, std::function<QString(const Record&)> format) {
        // The formatter is captured by value because the registry calls it long after `add` has
        // returned. A blank alias gives an empty text without looking for a cursor.
        registry.addPrintFunction(name, 1, [format](const Arguments& given, const DataSession& cursors) {
            const QString alias = given[0].text().trimmed();
            return alias.isEmpty() ? QString() : format(cursors[alias].row());
        });
    };
    // A party's columns have the same names in every cursor that holds it.
    add("f_prn_consignor", [](const Record& row) { return partyLines(row, gdhead.consignor); });
    add("f_prn_consignee", [](const Record& row) { return partyLines(row, gdhead.consignee); });
    add("f_prn_consignorsec",
        [](const Record& row) { return securityPartyLines(row, gdhead.consignorsec, gdhead.consignor); });
    add("f_prn_consigneesec",
        [](const Record& row) { return securityPartyLines(row, gdhead.consigneesec, gdhead.consignee); });
    // Returns the row itself and not a text, which lets a template hand it to a function that
    // takes a record, such as f_prn_gditem. The alias is used exactly as given, without the
    // trimming done above.
    registry.addPrintFunction("DBrec2obj", 1, [](const Arguments& given, const DataSession& cursors) {
        return cursors[given[0].text()].row();
    });
}

void addTextFormatters(Registry& registry) {
    const auto add = [&](const QString& name, std::function<QString(const QString&)> format) {
        registry.addPrintFunction(
            name, 1, [format](const Arguments& given, const DataSession&) { return format(given[0].text()); });
    };
    // Makes a formatter for one form of the packages text. `form` is captured by value, as it is
    // gone once this lambda returns.
    const auto packages = [](PackagesForm form) {
        return [form](const QString& xml) { return packagesText(xml, form); };
    };
    add("f_prn_custoff_disp", officeLine);
    add("f_prn_containers", containersText);
    add("f_prn_itinerary", itineraryText);
    add("f_prn_specment", specialMentionsText);
    // Goes in two steps, reading the entries and then setting them as text, because
    // allPreviousDocuments has to merge entries between the two.
    add("f_prn_prevadmref", [](const QString& xml) { return previousDocumentsText(previousDocuments(xml)); });
    add("f_prn_proddoccert", [](const QString& xml) { return producedDocumentsText(producedDocuments(xml)); });
    add("f_prn_packageskind", packages(PackagesForm::Full));
    add("f_prn_packageskind_31_1", packages(PackagesForm::Marks));
    add("f_prn_packageskind_31_2", packages(PackagesForm::NumberAndKind));
    add("f_prn_packageskind_31_PPSI", packages(PackagesForm::SecurityList));
}

void addValueFormatters(Registry& registry) {
    // The number of arguments is registered with the function and has to cover the highest index
    // that the formatter reads.
    const auto add = [&](const QString& name, int arguments, QString (*format)(const Arguments&)) {
        registry.addPrintFunction(name, arguments,
                                  [format](const Arguments& given, const DataSession&) { return format(given); });
    };
    // Seven, because traderLine reads up to index 6.
    add("f_prn_trader", 7, traderLine);
    add("f_prn_gditem", 1, [](const Arguments& given) { return goodsText(given[0].record()); });
    add("f_prn_sensgoods", 2,
        [](const Arguments& given) { return sensitiveGoodsText(given[0].text(), given[1].number()); });
    add("f_prn_sgicodes", 2,
        [](const Arguments& given) { return sensitiveGoodsList(given[0].text(), given[1].text()); });
    add("f_prn_transitcustoff", 2,
        [](const Arguments& given) { return transitOfficeCode(given[0].text(), given[1].integer()); });
}

// These take no arguments: all they print comes from the session's cursors.
void addDeclarationFormatters(Registry& registry) {
    const auto add = [&](const QString& name, QString (*format)(const DataSession&)) {
        registry.addPrintFunction(name, 0,
                                  [format](const Arguments&, const DataSession& cursors) { return format(cursors); });
    };
    add("f_prn_consigneesec_disp", allSecurityConsignees);
    add("f_prn_containers_disp", currentContainers);
    add("f_prn_goodsdesc_disp", allDescriptions);
    add("f_prn_prevadmref_disp", allPreviousDocuments);
    add("f_prn_proddoccert_disp", allProducedDocuments);
}

} // namespace

// hasItemList measures this same text against box 31, so a change in its layout also changes which
// declarations get a list of items.
QString goodsText(const Record& item) {
    return packagesText(item[gditem.packages]) + containersText(item[gditem.containers]) + item[gditem.goodsdesc] +
           '\r' + sensitiveGoodsText(item[gditem.sensgoodscode], item[gditem.sensgoodsquantity]);
}

void addTransitFormatters(Registry& registry) {
    // Templates call these functions by their registered names, so a renamed one has to be renamed
    // in the templates as well.
    addRowFormatters(registry);
    addTextFormatters(registry);
    addValueFormatters(registry);
    addDeclarationFormatters(registry);
}

} // namespace vestar
