/*
 * Builds one sample contract in a model of its own and stores it with a single save at the end.
 * The header is filled first, then addService runs once for each of the two services. Order
 * matters throughout: a row just added is the current one, so the assignments after it write to
 * that row, and rows added next belong to the parent added last.
 */
#include "shipments/contracts/samples.h"

#include "data/database/sample_rows.h"
#include "data/model/model.h"
#include "data/texts/party_text.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "shipments/contracts/sources.h"
#include "shipments/contracts/tables.h"

namespace vestar {
namespace {

struct MatrixColumn {
    QString number;
    QString name;
    QString rules;
};

struct MatrixLine {
    QString name;
    QString rules;
    QList<Decimal> amounts;
};

void addService(Model& contract, const QString& description, const QList<MatrixColumn>& columns,
                const QList<MatrixLine>& lines) {
    contract.dataAdd(ugo_sta);
    contract[ugo_sta].set(ugo_sta.tekst, description);
    for (const MatrixColumn& column : columns) {
        contract.dataAdd(ugo_col);
        contract[ugo_col].assign(
            {{ugo_col.col_num, column.number}, {ugo_col.col_name, column.name}, {ugo_col.sel_rules, column.rules}});
    }
    // Amounts are matched to columns by position and not by the columns' numbers: {45, 52} puts 45
    // in iznos01 and 52 in iznos02. A line can carry at most three, the length of this array.
    const Number* amounts[] = {&ugo_val.iznos01, &ugo_val.iznos02, &ugo_val.iznos03};
    for (const MatrixLine& line : lines) {
        contract.dataAdd(ugo_val);
        contract[ugo_val].set(ugo_val.row_name, line.name);
        for (int column = 0; column < line.amounts.size(); ++column)
            contract[ugo_val].set(amounts[column]->name, line.amounts[column]);
        // No dataAdd is needed for ugo_row: its source is not marked withoutAdd, so the definition
        // comes with its line. The name goes into both rows, as the editor keeps them equal.
        contract[ugo_row].assign({{ugo_row.row_name, line.name}, {ugo_row.sel_rules, line.rules}});
    }
}

} // namespace

void addSampleContracts() {
    // Declared before the model that uses it, and so destroyed after it.
    DataSession session;
    Model contract(session, contractSources());
    contract.dataAdd();
    const Record customer = registeredRow(imenik, imenik.skr_naziv, "Agrovita_d.o.o.");
    const Record euro = registeredRow(valuta, valuta.tekst, "EUR");
    // Mark and dates follow the current year, so the contract is valid on the day it is made: in
    // 2030 it is UG-2030/07, valid from 1 January to 31 December 2030.
    const int year = today().year();
    contract[ugo_zagl].assign({{ugo_zagl.ozn_ugo, QString("UG-%1/07").arg(year)},
                               {ugo_zagl.datum_ugo, QDate(year, 1, 8)},
                               {ugo_zagl.id_kupca, customer[imenik.skr_naziv]},
                               {ugo_zagl.tx_kupca, objectToNad(customer)},
                               {ugo_zagl.cid_val, "EUR"},
                               {ugo_zagl.nid_val, euro[valuta.sifra]},
                               {ugo_zagl.kid_val, euro[valuta.kozn]},
                               {ugo_zagl.vrijedi_od, QDate(year, 1, 1)},
                               {ugo_zagl.vrijedi_do, QDate(year, 12, 31)},
                               {ugo_zagl.volkg, Decimal(333)},
                               {ugo_zagl.lademKg, Decimal(1850)},
                               {ugo_zagl.cdrzlist, "HR, SI"}});
    addService(contract, "Prijevoz Rijeka - Zagreb",
               {{"01", "Zagreb", "PB:10000-10999"}, {"02", "Zaprešić, Samobor", "PB:10290,10430"}},
               {{"Do 100 kg", "KG:0-100", {45, 52}},
                {"Do 500 kg", "KG:101-500", {120, 135}},
                {"Do 1000 kg", "KG:501-1000", {210, 240}}});
    addService(contract, "Skladištenje", {{"01", "Po danu", ""}}, {{"Paleta", "", {4.5_d}}});
    contract.dataSaveOrThrow();
}

} // namespace vestar
