/*
 * Prepares the figures and texts that the printed shipment forms need.
 * ShipmentPrinter::beforePrint() picks the cursor a form runs over; for the two transport-cost
 * forms it first gathers the consignments and passes them to transportCosts(), where costRow()
 * turns the charges in each one's XML into columns and totals, taxed by serviceTax(). The
 * resulting rows fill a cursor of their own in the session. The currency texts go another way:
 * templates call them under the names registered in addShipmentPrintFunctions().
 */
#include "shipments/shipment/print_data.h"

#include "data/texts/party_text.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"
#include "outside/exemptions/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/cursor/data_session.h"
#include "platform/diagnostics/error.h"
#include "platform/values/format.h"
#include "shipments/shipment/tables.h"

namespace vestar {

TransportCost::TransportCost() : Layout("czbirptvdok1", "czbirptvdok1") {}

// The extern declaration in the header gives this const object external linkage; costCodes below
// refers to its columns.
const TransportCost czbirptvdok1;

namespace {

// Ties a service code to its base and VAT columns and to the totals it enters. The columns are
// held by reference, so they must belong to an object that outlives the table, as the global
// layout does.
struct CostCode {
    const char* code;
    const Number& amount;
    const Number& tax;
    bool inFirstTotal;
    bool inSecondTotal;
};

const CostCode costCodes[] = {
    {"5", czbirptvdok1.izn_5, czbirptvdok1.pdv_5, true, true},
    {"6", czbirptvdok1.izn_6, czbirptvdok1.pdv_6, true, true},
    {"12", czbirptvdok1.izn_12, czbirptvdok1.pdv_12, true, true},
    {"13", czbirptvdok1.izn_13, czbirptvdok1.pdv_13, true, true},
    {"14", czbirptvdok1.izn_14, czbirptvdok1.pdv_14, true, true},
    {"15", czbirptvdok1.izn_15, czbirptvdok1.pdv_15, true, true},
    {"16", czbirptvdok1.izn_16, czbirptvdok1.pdv_16, true, true},
    {"19-1", czbirptvdok1.izn_19_1, czbirptvdok1.pdv_19_1, true, false},
    {"19-2", czbirptvdok1.izn_19_2, czbirptvdok1.pdv_19_2, false, true},
    {"25", czbirptvdok1.izn_25, czbirptvdok1.pdv_25, true, true},
};

// Charges of 120 for "13", 85 for "6", 42.5 for "12" and 60 for "19-1" give a first base total of
// 307.5 and a second of 247.5, since "19-1" enters only the first.
Record costRow(const Record& head, const Record& consignment, const ServiceTaxes& taxes) {
    const TransportCost& out = czbirptvdok1;
    Record row = out.blankRow();
    // Copied by name, so these columns must be named alike in both layouts; one that the
    // consignment lacks keeps the blank row's value.
    for (const ColumnSpec* copied : std::initializer_list<const ColumnSpec*>{
             &out.tx_otpr, &out.tx_uvoz, &out.id_pojpos, &out.id_parit, &out.opiparit, &out.brkoleta, &out.brutto,
             &out.volumen, &out.lade_m, &out.obr_kg, &out.obracun, &out.fakvripos})
        row.set(copied->name, consignment.value(copied->name, row.at(copied->name)));
    row.set(out.datum_izrade, head[zbpos_z.datum_izrade]);

    Decimal sums[4]; // base 1, base 2, VAT 1, VAT 2
    for (const Record& charge : rowsFromXml(row[out.obracun], pojpos_zobracun)) {
        const QString code = charge[pojpos_zobracun.sifra].trimmed();
        const auto cost = std::ranges::find_if(costCodes, [&](const CostCode& c) { return code == c.code; });
        if (cost == std::end(costCodes))
            continue;
        const ServiceTax tax = taxes(code);
        const Decimal base = charge[pojpos_zobracun.iznbp].rounded(2);
        // The tax is taken on the rounded base and rounded per charge, so the totals add up the
        // very amounts that go into the columns. A base of 120 at a rate of 25 with an exemption
        // of 50 gives 120 * 25 / 100 * 0.5 = 15.
        const Decimal vat = (base * tax.rate / 100 * (1 - tax.exemption / 100)).rounded(2);
        // One service may stand on several lines, split over parties or contracts: each counts.
        row.set(cost->amount, row[cost->amount] + base).set(cost->tax, row[cost->tax] + vat);
        if (cost->inFirstTotal) {
            sums[0] += base;
            sums[2] += vat;
        }
        if (cost->inSecondTotal) {
            sums[1] += base;
            sums[3] += vat;
        }
    }
    return row.set(out.sumizn_1, sums[0])
        .set(out.sumizn_2, sums[1])
        .set(out.sumpdv_1, sums[2])
        .set(out.sumpdv_2, sums[3]);
}

} // namespace

// Follows the service to its tariff and then to its exemption, whose XML rows are told apart by
// kind of tax. After either early return a charge still counts with its base; only its VAT is
// nothing.
ServiceTax serviceTax(const QString& serviceCode) {
    const auto service = dbGetLookupRec("USLUGA_ID", "sifra", serviceCode);
    if (!service)
        return {};
    const QString tariffCode = service->value("por_tar").text().trimmed();
    const auto tariff = tariffCode.isEmpty() ? std::nullopt : dbGetLookupRec("TAXTARIFF", "sifra", tariffCode);
    if (!tariff)
        return {};
    ServiceTax tax{.rate = tariff->value("stopa").number()};
    const QString exemptionId = service->value("id_porosl").text().trimmed();
    const auto exemption = exemptionId.isEmpty() ? std::nullopt : dbGetLookupRec("OSLDAV", "sifra", exemptionId);
    if (exemption) {
        const QString taxKind = tariff->value("sifra_por").text().trimmed();
        for (const Record& row : rowsFromXml(exemption->value("osl_dav").text(), osldavrows)) {
            // The first row for the tariff's kind of tax decides. Without a match the exemption
            // keeps its default and the full rate applies.
            if (row[osldavrows.f1].trimmed() == taxKind) {
                tax.exemption = row[osldavrows.f2];
                break;
            }
        }
    }
    return tax;
}

QList<Record> transportCosts(const Record& head, const QList<Record>& consignments, const ServiceTaxes& taxes) {
    QList<Record> rows;
    rows.reserve(consignments.size());
    for (const Record& consignment : consignments)
        rows << costRow(head, consignment, taxes);
    return rows;
}

QString valuesForPrint(const QString& valuesXml) {
    QString lines;
    for (const Record& row : rowsFromXml(valuesXml, pojpos_zfakvripos)) {
        const QString currency = row[pojpos_zfakvripos.cid_val].trimmed();
        if (currency.isEmpty())
            continue;
        const Decimal amount = row[pojpos_zfakvripos.fakvri];
        lines += displayNumber(amount, 2).rightJustified(12) + "  " + currency;
        // The break comes after the amount, so the text ends with one unless its last printed row
        // is zero.
        if (!amount.isZero())
            lines += '\r';
    }
    return lines;
}

QString sumOfValues(const QString& firstXml, const QString& secondXml) {
    const ValueInCurrency& values = pojpos_zfakvripos;
    QList<Record> sum = rowsFromXml(firstXml, values);
    // Searches the growing sum, so a currency that comes twice in the second list is merged too.
    // One repeated in the first list keeps its separate rows, and the first of them takes the
    // addition. EUR 100 with EUR 50 and CHF 20 gives EUR 150 and CHF 20.
    for (const Record& added : rowsFromXml(secondXml, values)) {
        const auto same =
            std::ranges::find_if(sum, [&](const Record& row) { return row[values.cid_val] == added[values.cid_val]; });
        if (same == sum.end())
            sum << added;
        else
            same->set(values.fakvri, (*same)[values.fakvri] + added[values.fakvri]);
    }
    // Amounts and currency codes hold no line break, so those between the elements can go.
    QString xml = rowsToXml(values.columnSpecs(), sum, XmlForm::Elements, values.layoutName());
    return xml.remove('\r').remove('\n');
}

void ShipmentPrinter::beforePrint(PrintJob& job) {
    // Compared with the form's name in upper case, so a new entry must be in upper case as well.
    static const QStringList overConsignments{
        "ZBIROBAVPRIS", "ZBIRPOPISZAISTOVAR", "ZBIROTPREMNICA", "ZBIRPOPISZAUTOVAR", "BORDERO", "ZBPOS", "POJPOS",
        "AWBPOS"};
    PrintController::beforePrint(job);
    const Cursor& head = cursor(zbpos_z);
    const QString form = job.idObr.trimmed().toUpper();
    if (overConsignments.contains(form)) {
        job.startSelect = pojpos_z.cursorAlias();
    } else if (form == "ZBIRPTVDOK" || form == "POJEDPTVDOK") {
        const Cursor& consignments = cursor(pojpos_z);
        QList<Record> printed;
        if (form == "POJEDPTVDOK") {
            // Without a current consignment the list stays empty, and so does the cursor of costs.
            if (consignments.hasRow())
                printed << consignments.row();
        } else {
            for (const Record& consignment : consignments.rows()) {
                if (consignment[pojpos_z.puq_id] == head[zbpos_z.uq_id])
                    printed << consignment;
            }
        }
        Cursor& costs = session().create(czbirptvdok1);
        for (const Record& row : transportCosts(head.row(), printed))
            costs.append(row);
        costs.first();
        job.startSelect = costs.alias();
    }
}

void addShipmentPrintFunctions(Registry& registry) {
    // The number beside each name matches the arguments its lambda reads, so the two change
    // together.
    registry.addPrintFunction("f_prn_fakvripos", 1, [](const Arguments& given, const DataSession&) {
        return valuesForPrint(given[0].text());
    });
    registry.addPrintFunction("f_sum_fakvripos", 2, [](const Arguments& given, const DataSession&) {
        return sumOfValues(given[0].text(), given[1].text());
    });
    registry.addPrintFunction("nadtotext", 2, [](const Arguments& given, const DataSession&) {
        return nadToText(given[0].text(), given[1].text());
    });
}

} // namespace vestar
