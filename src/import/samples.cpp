/*
 * Stores two sample import declarations, one already with an MRN and one without. Each is put
 * together from partial records for route, parties, packages and documents, which joined lays over
 * each other, and store then writes it through the declaration model as an operator's entry would
 * be. The parties and the declarant are looked up by name among the partners, so those must be
 * stored first. The amounts are fixed figures that agree with each other, so a change to one means
 * working out the others again.
 */
#include "import/samples.h"

#include "data/database/db.h"
#include "data/database/sample_rows.h"
#include "framework/context/app.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "master/partners/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// As picked in the party's block, which calls a Croatian partner domestic and any other foreign.
Record partner(const Trader& columns, const QString& name) {
    // The country must be known before the type can be set, so the partner's columns are filled
    // first. A country other than "HR", or a blank one, makes the party foreign.
    Record party = partnerAsTrader(registeredRow(imenik, imenik.naziv, name), columns);
    return party.set(columns.type, party[columns.ctycode] == "HR" ? TraderType::domestic : TraderType::foreign);
}

QString embedded(const Layout& layout, QList<Record> rows) {
    // Laying the row over a blank one gives it all columns of the layout, so the samples need to
    // name just those that they fill.
    for (Record& row : rows)
        row = layout.blankRow().merge(row);
    return rowsToXml(layout.columnSpecs(), rows);
}

Record joined(const QList<Record>& parts) {
    // Later parts win over earlier ones, so a part that corrects another must come after it.
    Record all;
    for (const Record& part : parts)
        all.merge(part);
    return all;
}

/// One calculated tax: type, base, rate in per cent and amount.
struct Tax {
    QString type;
    Decimal base, rate, amount;
};

QString taxes(const QList<Tax>& rows) {
    const auto& t = aisgditemtaxcalcdata;
    QList<Record> lines;
    // Written in the order given, which is also the order in which the forms print the taxes.
    for (const Tax& tax : rows)
        lines << Record{{t.measuretype, tax.type == "B00" ? "VAT" : "103"},
                        {t.taxtype, tax.type},
                        {t.taxbase, tax.base},
                        {t.basesigle, "HRK"},
                        {t.taxrate, tax.rate},
                        {t.ratesigle, "%"},
                        {t.taxamount, tax.amount}};
    return embedded(t, lines);
}

// Gives a record with the packages memo alone, one row in it, to be joined to the item.
Record packages(const QString& kind, int number, const QString& marks, const QString& description) {
    const auto& p = aisgditempackages;
    return {{aisgditem.packages, embedded(p, {{{p.packageskind, kind},
                                               {p.packagesnum, number},
                                               {p.packagesmarandnum, marks},
                                               {p.complinf, description}}})}};
}

// Gives a record with the documents memo alone. A reference may come under several types, as the
// invoice of the heaters does under N380 and N935.
Record documents(const QList<std::pair<QString, QString>>& typesAndReferences) {
    const auto& d = aisgditemproddoccert;
    QList<Record> rows;
    for (const auto& [type, reference] : typesAndReferences)
        rows << Record{{d.doctype, type}, {d.docref, reference}};
    return {{aisgditem.proddoccert, embedded(d, rows)}};
}

/// The invoice's line of the goods of one item: quantity in `unit`, and amount in the invoice currency; its quantity
/// in the tariff's own unit is the item's.
Record invoiceLine(const Record& item, Decimal quantity, const QString& unit, const QString& unitName) {
    const auto& l = aisinvitem;
    const auto& i = aisgditem;
    // The item's goods value serves as both amount and net amount, so the line carries no discount
    // or surcharge.
    Record line{{l.goodsdesc, item[i.goodsdesc]},
                {l.commodcode, item[i.commodcode]},
                {l.ctyorigcode, item[i.ctyorigcode]},
                {l.ctyorigname, item[i.ctyorigname]},
                {l.preferential, item[i.preferential]},
                {l.goodsquantity, quantity},
                {l.goodsmeacode, unit},
                {l.goodsmeadesc, unitName},
                {l.nettomass, item[i.nettomass]},
                {l.amount, item[i.goodsvalue]},
                {l.nettoamount, item[i.goodsvalue]}};
    // The thermostats have no supplementary unit; their line then leaves these three columns as
    // the model set them.
    if (item.has(i.su1code.name))
        line.merge({{l.su1code, item[i.su1code]}, {l.su1desc, item[i.su1desc]}, {l.su1quantity, item[i.su1quantity]}});
    return line;
}

/// Each item with the invoice line that it was compacted from.
void store(const Record& header, const QList<Record>& items, const QList<Record>& lines, const Record& afterwards) {
    // `items` and `lines` run in parallel and must be equally long, because the loop goes by the
    // items and takes the line at the same index.
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
    // The new declaration brings its first item and invoice line along, so the loop below adds
    // rows from the second item on.
    declaration.dataAdd();
    declaration.cursor().assign(header);
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString number = QString::number(index + 1);
        if (index > 0) {
            declaration.dataAdd(aisgditem);
            declaration.dataAdd(aisinvitem);
        }
        // Copies, because the lists are const and the numbers are set on the record itself.
        Record item = items[index];
        // The item must be current and filled before its invoice line, which takes the item's
        // cguid from this cursor. Numbers start at 1.
        declaration.cursor(aisgditem).assign(item.set(aisgditem.itemnum, number));
        Record line = lines[index];
        declaration.cursor(aisinvitem)
            .assign(line.merge({{aisinvitem.itemnum, number},
                                {aisinvitem.gditemnum, number},
                                {aisinvitem.gditemguid, declaration.cursor(aisgditem)[aisgditem.cguid]}}));
    }
    // Must come before the update below, which looks for the stored header by its cguid.
    declaration.dataSaveOrThrow();
    // Written straight to the table, past the model, for columns that customs would fill after the
    // declaration was stored. An empty record leaves the header as it was saved.
    if (!afterwards.isEmpty())
        updateRows(db(), aisgdhead, afterwards, equals(aisgdhead.cguid, declaration.cursor()[aisgdhead.cguid]));
}

/// The office lodges the declaration in the consignee's name.
Record ownDeclarant() {
    // The company itself must be among the partners under its own name.
    return partner(aisgdhead.declarant, app().company.naziv).set(aisgdhead.declarantrepcode, "2");
}

Record route(const QString& fromCountry, const QString& fromName) {
    const auto& h = aisgdhead;
    // Dispatch and origin get the same country. The border crossing is by sea through Split and
    // the onward transport by road; a declaration that differs lays its own columns over these.
    return {{h.ctydispexpcode, fromCountry},
            {h.ctydispexpname, fromName},
            {h.ctyorigcode, fromCountry},
            {h.ctyorigname, fromName},
            {h.ctydestcode, "HR"},
            {h.ctydestname, "Hrvatska"},
            {h.impcustoffrefnum, "HR070068"},
            {h.impcustoffname, "Zagreb - Jankomir"},
            {h.entcustoffrefnum, "HR060062"},
            {h.entcustoffname, "Luka Split"},
            {h.brdtransmode, "1"},
            {h.brdtransmodedesc, "Pomorski promet"},
            {h.inltransmode, "3"},
            {h.inltransmodedesc, "Cestovni promet"},
            {h.reqproc, "40"},
            {h.prevproc, "00"},
            {h.comnatproc, "000"},
            {h.transactcode, "11"},
            {h.transactdesc, "Kupnja ili prodaja"},
            {h.methdetval, "1"},
            {h.datatrancurr, "EUR"},
            {h.exchgrate, 7.5_d},
            {h.placeofgoods, "Skladište Jankomir"},
            {h.declplace, "Zagreb"}};
}

void addHeatersFromChina() {
    const auto& h = aisgdhead;
    const auto& i = aisgditem;
    // The customs value follows from the other amounts: 12000 EUR at the rate 7.5 is 90000, plus
    // 1500 in cv010 and 20 as CV021 makes 91520. Duty of 2.7 % on that is 2471.04. VAT is charged
    // on both together, 93991.04, and 25 % of it is 23497.76.
    const Record heaters{
        {i.goodsdesc, "Električni grijači vode, protočni, 3,5 kW"},
        {i.commodcode, "8516108000"},
        {i.ctyorigcode, "CN"},
        {i.ctyorigname, "Kina"},
        {i.preferential, "100"},
        {i.reqproc, "40"},
        {i.prevproc, "00"},
        {i.grossmass, 1250},
        {i.nettomass, 1180},
        {i.su1code, "NAR"},
        {i.su1desc, "Komad"},
        {i.su1quantity, 400},
        {i.goodsvalue, 12000},
        {i.cv001, 90000},
        {i.costs.of("cv010"), 1500},
        {i.costs.cvxt1type, "CV021"},
        {i.costs.of("cvxt1"), 20},
        {i.custvalue, 91520},
        {i.statvalue, 91520},
        {i.taxcalcdata, taxes({{"A00", 91520, 2.7_d, 2471.04_d}, {"B00", 93991.04_d, 25, 23497.76_d}})}};
    // An item without duty and without a supplementary unit: 2000 EUR at 7.5 is 15000, plus 500 in
    // cv010 makes 15500. VAT is charged on that value alone, and 25 % of it is 3875.
    const Record thermostats{{i.goodsdesc, "Termostati za grijače vode"},
                             {i.commodcode, "9032108900"},
                             {i.ctyorigcode, "CN"},
                             {i.ctyorigname, "Kina"},
                             {i.preferential, "100"},
                             {i.reqproc, "40"},
                             {i.prevproc, "00"},
                             {i.grossmass, 180},
                             {i.nettomass, 160},
                             {i.goodsvalue, 2000},
                             {i.cv001, 15000},
                             {i.costs.of("cv010"), 500},
                             {i.custvalue, 15500},
                             {i.statvalue, 15500},
                             {i.taxcalcdata, taxes({{"B00", 15500, 25, 3875}})}};
    // The header's totals are the sums of the two items: value 12000 + 2000, gross mass 1250 +
    // 180, net mass 1180 + 160 and packages 40 + 6. The MRN, two digits of the current year and
    // then the import office's number, is passed as the last argument and so written after the
    // save.
    store(joined({{{h.comrefnum, "UV-1"},
                   {h.ourrefnum, "P-2026/0871"},
                   {h.decldate, today().addDays(-3)},
                   {h.dlvtermcode, "CIF"},
                   {h.dlvtermdesc, "Troškovi, osiguranje i vozarina"},
                   {h.dlvplacename, "Rijeka"},
                   {h.idtrmdest, "ZG4417-TR"},
                   {h.nattrmdest, "HR"},
                   {h.totalgoodsvalue, 14000},
                   {h.totalgrossmass, 1430},
                   {h.totalnettomass, 1340},
                   {h.totalnumitems, 2},
                   {h.totalnumpackages, 46},
                   {h.guacode, "J0000"}},
                  route("CN", "Kina"),
                  partner(h.exporter, "Ningbo Haifeng Trading Co."),
                  partner(h.consignee, "Elektro Vid d.o.o."),
                  ownDeclarant()}),
          {joined({heaters, packages("CT", 40, "NH 1-40", "Kartonska kutija"),
                   documents({{"N380", "HF-2026-0881"}, {"N935", "HF-2026-0881"}, {"N705", "COSU6120448"}})}),
           joined({thermostats, packages("CT", 6, "NH 41-46", "Kartonska kutija"),
                   documents({{"N380", "HF-2026-0881"}})})},
          {invoiceLine(heaters, 400, "NAR", "Komad"), invoiceLine(thermostats, 400, "NAR", "Komad")},
          {{h.movrefnum, today().toString("yy") + "HR07006800004189"}, {h.custstatcode, "428"}});
}

void addFabricsFromTurkey() {
    const auto& h = aisgdhead;
    const auto& i = aisgditem;
    // No costs are added here, so 8400 EUR at 7.5 gives both the invoice value and the customs
    // value of 63000. The duty at rate 0 is kept as a row of its own, so that the forms print A00
    // with 0. VAT is 25 % of 63000, which is 15750.
    const Record fabrics{{i.goodsdesc, "Pamučne tkanine, bojene, u balama"},
                         {i.commodcode, "5208320000"},
                         {i.ctyorigcode, "TR"},
                         {i.ctyorigname, "Turska"},
                         {i.preferential, "300"},
                         {i.reqproc, "40"},
                         {i.prevproc, "00"},
                         {i.grossmass, 3120},
                         {i.nettomass, 2985.5_d},
                         {i.su1code, "MTK"},
                         {i.su1desc, "Četvorni metar"},
                         {i.su1quantity, 11250},
                         {i.goodsvalue, 8400},
                         {i.cv001, 63000},
                         {i.custvalue, 63000},
                         {i.statvalue, 63000},
                         {i.taxcalcdata, taxes({{"A00", 63000, 0, 0}, {"B00", 63000, 25, 15750}})}};
    // The road crossing at Slavonski Brod stands after route() in the list, because it replaces
    // the sea crossing that route() sets. With one item, the totals repeat the item's own figures.
    // The empty last argument leaves this declaration without an MRN, so it can show what happens
    // before customs has answered.
    store(joined({{{h.comrefnum, "UV-2"},
                   {h.ourrefnum, "P-2026/0894"},
                   {h.decldate, today()},
                   {h.dlvtermcode, "FCA"},
                   {h.dlvtermdesc, "Franko prijevoznik"},
                   {h.dlvplacename, "Bursa"},
                   {h.idtrmdest, "RI2290-KB"},
                   {h.nattrmdest, "HR"},
                   {h.totalgoodsvalue, 8400},
                   {h.totalgrossmass, 3120},
                   {h.totalnettomass, 2985.5_d},
                   {h.totalnumitems, 1},
                   {h.totalnumpackages, 24}},
                  route("TR", "Turska"),
                  {{h.brdtransmode, "3"},
                   {h.brdtransmodedesc, "Cestovni promet"},
                   {h.entcustoffrefnum, "HR030163"},
                   {h.entcustoffname, "Slavonski Brod"}},
                  partner(h.exporter, "Marmara Tekstil A.Ş."),
                  partner(h.consignee, "Sjever tekstil d.o.o."),
                  ownDeclarant()}),
          {joined({fabrics, packages("BL", 24, "MARMARA 1-24", "Bala"),
                   documents({{"N380", "MT-78112"}, {"U045", "ATR A 0493817"}})})},
          {invoiceLine(fabrics, 11250, "MTK", "Četvorni metar")}, {});
}

} // namespace

// Needs an open database in which the partners named above and the company are already registered.
void addSampleImportDeclarations() {
    addHeatersFromChina();
    addFabricsFromTurkey();
}

} // namespace vestar
