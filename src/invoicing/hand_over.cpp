/*
 * Turns a declaration's record into header values for the document that charges for it.
 * takenFromDeclaration branches on the type, and for a type it knows it renames one of the
 * declaration's parties to the customer and merges in references and whatever else that type
 * offers. The customer columns must be in the record before withTaxNumber runs, because it reads
 * them to find the tax number in `imenik`. The database is only read; the caller gets a Record and
 * decides what to do with it.
 */
#include "invoicing/hand_over.h"

#include "data/database/db.h"
#include "framework/lookup/lookup_cache.h"
#include "master/partners/tables.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// The role `to` takes the party of the role `from`.
Record copiedParty(const Record& data, const QString& from, const QString& to) {
    // These are joined to the role to make column names: from "carrier" to "customer",
    // `carriertin` arrives as `customertin`.
    static const QStringList endings{"type",    "name",    "tin", "city",     "postcode",
                                     "ctycode", "ctyname", "id",  "strandnum"};
    // A column that the declaration lacks is left out of the result, not set empty.
    Record copied;
    for (const QString& ending : endings) {
        if (data.has(from + ending))
            copied.set(to + ending, data.at(from + ending));
    }
    return copied;
}

/// Every column of the document that begins with the role takes the declaration's value of that name.
Record gatheredParty(const Record& data, const Record& head, const QString& role) {
    Record gathered;
    // The names come from the document's header, so a column it does not have is never taken,
    // whatever the declaration holds.
    for (const QString& name : head.names()) {
        if (name.startsWith(role, Qt::CaseInsensitive) && data.has(name))
            gathered.set(name, data.at(name));
    }
    return gathered;
}

/// The declaration's driver, with the country's name as the code list has it.
Record driverOf(const Record& data, const Record& head, bool namesCountry) {
    Record driver = gatheredParty(data, head, "driver");
    if (namesCountry) {
        // A country code missing from the code list leaves the name as the declaration gave it.
        if (const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", data.value("driverctycode")))
            driver.set("driverctyname", country->value("naziv").text());
    }
    return driver;
}

Record references(const Record& data) {
    return {{"gdlocrefnum", data.value("locrefnum").text()}, {"gdrefnum", data.value("movrefnum").text()}};
}

// Needs `customertin` and `customerid` already in the record, so the party is copied first.
Record withTaxNumber(Record taken) {
    return taken.set("customertaxnum",
                     accountingTaxNumber(taken.value("customertin").text(), taken.value("customerid").text()));
}

// When several partners match, the one with the lowest `uq_id` decides; without a match the blank
// row's value is returned.
QString partnerTaxNumber(const Text& column, const QString& value) {
    const auto partner = select(imenik).columns({imenik.por_br}).where(equals(column, value)).orderBy(imenik.uq_id);
    return partner.first(db()).value_or(imenik.blankRow())[imenik.por_br];
}

// The consignee keeps its column names and the exporter becomes the consignor. The customer is the
// consignee for "AISGD" and the exporter otherwise, so one party fills two roles.
Record fromExchangeDeclaration(const QString& type, const Record& data, const Record& head) {
    Record taken = gatheredParty(data, head, "consignee");
    taken.merge(references(data))
        .merge({{"gdtype", type},
                {"gddate", data.value("decldate").date()},
                {"purchdate", data.value("decldate").date()},
                {"id_parit", data.value("dlvtermcode").text()},
                {"opiparit", data.value("dlvtermdesc").text()},
                {"idtrmcrossbrd", data.value("idtrmcrossbrd").text()},
                {"brdtransmeancode", data.value("brdtransmode").text()},
                {"brdtransmeanname", data.value("brdtransmodedesc").text()}})
        .merge(copiedParty(data, "exporter", "consignor"))
        .merge(copiedParty(data, type == "AISGD" ? "consignee" : "exporter", "customer"));
    // The value is kept as declared and also converted: 250.50 at a rate of 1.08375 gives
    // 271.479375, stored as 271.48 in `totalgoodsvaluedv`.
    const Decimal value = data.value("totalgoodsvalue").number();
    return withTaxNumber(taken).merge({{"goodscurrcode", data.value("datatrancurr").text()},
                                       {"brutto", data.value("totalgrossmass").number()},
                                       {"totalgrossmass", data.value("totalgrossmass").number()},
                                       {"brkoleta", data.value("totalnumpackages").number()},
                                       {"totalnettomass", data.value("totalnettomass").number()},
                                       {"totalgoodsvalue", value},
                                       {"totalgoodsvaluedv", (value * data.value("exchgrate").number()).rounded(2)}});
}

} // namespace

QString accountingTaxNumber(const QString& tin, const QString& partnerId) {
    // "HR12345678901" is looked up by "12345678901". A bare "HR" with nothing after it does not
    // count as an OIB and goes on to the EORI lookup.
    if (tin.startsWith("HR") && !tin.mid(2, 11).trimmed().isEmpty()) {
        const QString number = partnerTaxNumber(imenik.oib, tin.mid(2, 11));
        return number.isEmpty() ? tin.left(13) : number;
    }
    // Any other tax number that is not blank ends here, even when no partner has it; the partner
    // code is consulted only for a blank one.
    if (!tin.trimmed().isEmpty())
        return partnerTaxNumber(imenik.eori, tin.left(17));
    if (!partnerId.trimmed().isEmpty())
        return partnerTaxNumber(imenik.skr_naziv, partnerId);
    return {};
}

Record takenFromDeclaration(const QString& type, const Record& data, const Record& head) {
    if (type == "GD") {
        // No `customertaxnum` is set for transit; for an invoice, invoiceExtras in the editor adds
        // it.
        return driverOf(data, head, true)
            .merge(copiedParty(data, "carrier", "customer"))
            .merge(references(data))
            .merge({{"idtrmcrossbrd", data.value("idtrmcrossbrd").text()}});
    }
    if (type == "ECS") {
        return withTaxNumber(copiedParty(data, "consignor", "customer").merge({{"gdtype", QString("ECSGD")}}))
            .merge(references(data));
    }
    if (type == "ICS") {
        // Unlike transit, the driver's country name stays as declared.
        return withTaxNumber(driverOf(data, head, false)
                                 .merge(copiedParty(data, "carrier", "customer"))
                                 .merge({{"gdtype", QString("ICSGD")}}))
            .merge(references(data))
            .merge({{"idtrmcrossbrd", data.value("idtrmcrossbrd").text()}});
    }
    if (type == "AISGD" || type == "AESGD")
        return fromExchangeDeclaration(type, data, head);
    // An Intrastat declaration has no gross mass.
    if (type == "INSTGD") {
        // The references and totals have other names in this declaration, and both values are
        // taken as they are, without an exchange rate.
        Record taken = copiedParty(data, "psiparty", "customer");
        return withTaxNumber(taken).merge({{"gdtype", QString("INSTGD")},
                                           {"gdlocrefnum", data.value("declrefnum").text()},
                                           {"gdrefnum", data.value("regrefnum").text()},
                                           {"gddate", data.value("decldate").date()},
                                           {"purchdate", data.value("decldate").date()},
                                           {"totalnettomass", data.value("totalnettomass").number()},
                                           {"totalgoodsvalue", data.value("totalgoodsinvvalue").number()},
                                           {"totalgoodsvaluedv", data.value("totalgoodsstatvalue").number()}});
    }
    return {};
}

} // namespace vestar
