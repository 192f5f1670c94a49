#pragma once

#include "app/printing/print_controller.h"
#include "platform/schema/table.h"

#include <functional>

namespace vestar {

/// The transport-cost document: one row per consignment, with base and VAT of each of ten cost codes.
struct TransportCost : Layout {
    TransportCost();
    Memo tx_otpr{this, "tx_otpr"};
    Memo tx_uvoz{this, "tx_uvoz"};
    Text id_pojpos{this, "id_pojpos", 20};
    Text id_parit{this, "id_parit", 3};
    Text opiparit{this, "opiparit", 20};
    Number brkoleta{this, "brkoleta", 6, 0};
    Number brutto{this, "brutto", 11, 2};
    Number volumen{this, "volumen", 12, 3};
    Number lade_m{this, "lade_m", 10, 2};
    Number obr_kg{this, "obr_kg", 12, 2};
    Memo obracun{this, "obracun"};
    Memo fakvripos{this, "fakvripos"}; ///< the values per currency, for the print
    Date datum_izrade{this, "datum_izrade"};
    // As wide as a charge's amount, so that no sum of charges overflows its column.
    Number izn_6{this, "izn_6", 16, 2}, izn_13{this, "izn_13", 16, 2}, izn_14{this, "izn_14", 16, 2},
        izn_12{this, "izn_12", 16, 2}, izn_16{this, "izn_16", 16, 2}, izn_15{this, "izn_15", 16, 2},
        izn_19_1{this, "izn_19_1", 16, 2}, izn_19_2{this, "izn_19_2", 16, 2}, izn_5{this, "izn_5", 16, 2},
        izn_25{this, "izn_25", 16, 2};
    Number pdv_6{this, "pdv_6", 16, 2}, pdv_13{this, "pdv_13", 16, 2}, pdv_14{this, "pdv_14", 16, 2},
        pdv_12{this, "pdv_12", 16, 2}, pdv_16{this, "pdv_16", 16, 2}, pdv_15{this, "pdv_15", 16, 2},
        pdv_19_1{this, "pdv_19_1", 16, 2}, pdv_19_2{this, "pdv_19_2", 16, 2}, pdv_5{this, "pdv_5", 16, 2},
        pdv_25{this, "pdv_25", 16, 2};
    /// Total 1 counts "19-1", total 2 counts "19-2"; both count the other eight codes.
    Number sumizn_1{this, "sumizn_1", 16, 2}, sumizn_2{this, "sumizn_2", 16, 2};
    Number sumpdv_1{this, "sumpdv_1", 16, 2}, sumpdv_2{this, "sumpdv_2", 16, 2};
};

extern const TransportCost czbirptvdok1;

/// What a service is taxed at: the rate of its tax tariff in percent, and the exemption in percent that applies to
/// the tariff's kind of tax.
struct ServiceTax {
    Decimal rate;
    Decimal exemption;
};
using ServiceTaxes = std::function<ServiceTax(const QString& serviceCode)>;

/// By the code lists "USLUGA_ID", "TAXTARIFF" and "OSLDAV". An unknown service, or one without a tariff, is taxed at
/// 0; an exemption that is not there is 0.
ServiceTax serviceTax(const QString& serviceCode);

/// The rows of czbirptvdok1 for these consignments of `head`. Each charge of a cost code adds its base and VAT,
/// each rounded to two decimals, to that code's columns; charges of other codes are left out.
QList<Record> transportCosts(const Record& head, const QList<Record>& consignments,
                             const ServiceTaxes& taxes = serviceTax);

/// A consignment's values per currency as lines "    1.234,50  EUR": the amount right-aligned in 12 characters, or
/// whole when it is wider. A zero amount ends no line. Rows without a currency are left out.
QString valuesForPrint(const QString& valuesXml);
/// The second list added to the first by currency, in the first's order and then the new currencies'.
QString sumOfValues(const QString& firstXml, const QString& secondXml);

/// The "printer" of every kind of shipment. A form over consignments runs over `ca__pojpos_z`, "ZBIRPTVDOK" over
/// the costs of all consignments, "POJEDPTVDOK" over those of the current one; any other over the header. A shipment
/// that cannot be found is not printed.
class ShipmentPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
};

class Registry;
/// `f_prn_fakvripos(xml)`, `f_sum_fakvripos(xml1, xml2)` and `nadtotext(party text, layout)` for the templates.
void addShipmentPrintFunctions(Registry& registry);

} // namespace vestar
