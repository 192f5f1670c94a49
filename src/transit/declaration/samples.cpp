/*
 * Builds six transit declarations from literals and register rows and stores each through the
 * declaration model. Small helpers return partial records holding a few columns each; joined()
 * merges them into one header or one item, and child rows travel as XML inside a memo column.
 * store() then takes the header parts and the goods, adds a new declaration, fills it, has it
 * totalled and saves it. Partners, drivers, countries, offices and code descriptions are looked up
 * by name or code while the records are built, so the literals must match rows of those registers.
 * Dates count back from today.
 */
#include "transit/declaration/samples.h"

#include "data/database/db.h"
#include "data/database/sample_rows.h"
#include "framework/context/app.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "tariff/calculator/calculator.h"
#include "tariff/calculator/dialogs.h"
#include "transit/declaration/field_rules.h"
#include "transit/declaration/model.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// What an operator would get by picking from the registers

Record typed(Record party, const Trader& columns) {
    // The country is read from the party itself, so it must already be mapped to these columns.
    // Any code other than exactly "HR", an empty one included, makes the party foreign.
    return party.set(columns.type, party[columns.ctycode] == "HR" ? TraderType::domestic : TraderType::foreign);
}

// The caller's Trader columns decide where the result lands, so the same lookup fills a header's
// consignor or carrier and an item's consignee.
Record partner(const Trader& columns, const QString& name) {
    return typed(partnerAsTrader(registeredRow(imenik, imenik.naziv, name), columns), columns);
}

Record driver(const QString& name) {
    return typed(driverAsParty(registeredRow(vozac, vozac.vozac, name), gdhead.driver), gdhead.driver);
}

// Sets code and name together, the name coming from the register, so that the two cannot disagree.
// The code must be the register's two-letter `isoa2`.
Record country(const Text& code, const Text& name, const QString& isoCode) {
    return {{code, isoCode}, {name, registeredRow(drzave, drzave.isoa2, isoCode)[drzave.naziv]}};
}

Record office(const Text& code, const Text& name, const QString& reference) {
    return {{code, reference}, {name, registeredRow(carine, carine.offcode, reference)[carine.tekst]}};
}

Record joined(const QList<Record>& parts) {
    Record all;
    // Where two parts set the same column, the later one wins, so the order of a list matters. An
    // empty list gives an empty record.
    for (const Record& part : parts)
        all.merge(part);
    return all;
}

// Embedded rows

Record embedded(const Memo& memo, const Layout& layout, QList<Record> rows) {
    // Each row is laid over a blank one, so that it has the layout's other columns too before it
    // becomes XML. The list is a copy, and the caller's rows stay as they were. The result has one
    // column, the memo, and replaces the whole memo when merged.
    for (Record& row : rows)
        row = layout.blankRow().merge(row);
    return {{memo, rowsToXml(layout.columnSpecs(), rows)}};
}

Record itinerary(const QStringList& countries) {
    QList<Record> rows;
    for (const QString& code : countries)
        rows << country(gdheaditinerary.ctycode, gdheaditinerary.ctyname, code);
    return embedded(gdhead.itinerary, gdheaditinerary, rows);
}

Record transitOffices(const QStringList& offices) {
    // Every office in the list gets the same arrival, tomorrow at 14:30; the two offices of UZ-5
    // do not differ in it.
    const QDateTime arrival(today().addDays(1), QTime(14, 30));
    QList<Record> rows;
    for (const QString& code : offices)
        rows << office(gdheadtrcustoff.custoffrefnum, gdheadtrcustoff.custoffname, code)
                    .set(gdheadtrcustoff.arrtime, arrival);
    return embedded(gdhead.transitcustoff, gdheadtrcustoff, rows);
}

// The description is cut to its first 26 characters, a shorter one staying whole. Bulk kinds are
// passed with number 0 and no marks, as "VR" is in UZ-5.
Record package(const QString& kind, int number, const QString& marks) {
    return {{gditempackages.packageskind, kind},
            {gditempackages.packagesnum, number},
            {gditempackages.packagesmarandnum, marks},
            {gditempackages.complinf,
             registeredRow(gdpackageskind, gdpackageskind.sifra, kind)[gdpackageskind.opis].left(26)}};
}

Record document(const QString& type, const QString& reference) {
    return {{gditemproddoccert.doctype, type},
            {gditemproddoccert.docref, reference},
            {gditemproddoccert.complinf, registeredRow(gddoctype, gddoctype.sifra, type)[gddoctype.opis].left(26)}};
}

// Unlike package() and document(), this returns the finished memo and not a row. It therefore goes
// into the `more` of Goods, and an item can take one: a second would replace the first.
Record previousDocument(const QString& type, const QString& reference) {
    return embedded(gditem.prevadmref, gditemprevadmref,
                    {{{gditemprevadmref.doctype, type}, {gditemprevadmref.docref, reference}}});
}

// Lets the calculator run with no operator present: the product kind comes back empty, the bases
// keep the values they were passed with, and warnings are dropped.
struct NoQuestions : CalculatorDialogs {
    QString chooseProductKind(const QList<ProductKind>&) override { return {}; }
    void askBases(QList<BaseQuestion>&) override {}
    void warn(const QString&) override {}
};

/// A calculation line for goods of this value in euros.
Record worth(Decimal euros, const QString& tariffNumber = {}) {
    // The value goes in as if it had just been typed into `fakvrival`, and the calculator works
    // out the rest of the line from there. A column set on the result afterwards is not
    // recalculated: the sugar in UZ-5 gets its `kolmin` of 10000 that way.
    const GuaAmtCalc& line = gditemguaamtcalc;
    NoQuestions dialogs;
    const Record typedIn =
        line.blankRow().merge({{line.valuta, euroCode}, {line.fakvrival, euros}, {line.tar_br, tariffNumber}});
    return recalculated(typedIn, line.fakvrival, dialogs);
}

// Filled by position in the declarations below, so the order of the members matters: swapping the
// two masses would still compile. `more` comes last and has a default, so goods without extra
// columns can leave it out.
struct Goods {
    QString description;
    Decimal grossMass, netMass;
    QList<Record> packages, documents, calculation;
    QList<Record> more = {};

    Record item() const {
        // The lines go through a cursor for the sake of its sums, which keeps the item's totals in
        // step with the lines stored in its memo. The first item of UZ-5 has two lines, and its
        // `goodsvalue` is the sum of `fakvrido` over both. `more` is joined last, so it can add
        // columns or override those set here.
        Cursor lines(gditemguaamtcalc);
        for (const Record& line : calculation)
            lines.append(line);
        return joined({{{gditem.goodsdesc, description},
                        {gditem.grossmass, grossMass},
                        {gditem.nettomass, netMass},
                        {gditem.goodsvalue, lines.sum(gditemguaamtcalc.fakvrido)},
                        {gditem.izndav, lines.sum(gditemguaamtcalc.izndav)},
                        {gditem.sensgoodsquantity, lines.sum(gditemguaamtcalc.kolmin)},
                        {gditem.consignorsec.type, TraderType::same},
                        {gditem.consigneesec.type, TraderType::same}},
                       embedded(gditem.packages, gditempackages, packages),
                       embedded(gditem.proddoccert, gditemproddoccert, documents),
                       embedded(gditem.guaamtcalc, gditemguaamtcalc, calculation),
                       joined(more)});
    }
};

// Parts of a header

Record lodged(const QString& reference, int daysAgo) {
    // The day count is taken off today's date: 38 gives a declaration dated 38 days ago, 0 one
    // dated today.
    return {{gdhead.commrefnum, reference}, {gdhead.decldate, today().addDays(-daysAgo)}};
}

// The MRN is today's two-digit year, the fixed "HR070173" and an ending of eight digits, 18
// characters in all: in 2026 the ending "10003864" gives "26HR07017310003864". Declarations built
// without this part have no MRN.
Record accepted(const QString& mrnEnding, const QString& status) {
    return {{gdhead.movrefnum, today().toString("yy") + "HR070173" + mrnEnding}, {gdhead.custstatcode, status}};
}

Record route(const QString& fromCountry, const QString& toCountry, const QString& toOffice) {
    // An empty destination country leaves both header columns unset and skips the lookup. UZ-2
    // needs this, because its items name the country.
    return joined({country(gdhead.ctydispexpcode, gdhead.ctydispexpname, fromCountry),
                   toCountry.isEmpty() ? Record() : country(gdhead.ctydestcode, gdhead.ctydestname, toCountry),
                   office(gdhead.destcustoffrefnum, gdhead.destcustoffname, toOffice)});
}

// The same vehicle and nationality serve for the departure and for the border crossing.
Record lorry(const QString& registration, const QString& nationality, const QString& carrier,
             const QString& driverName) {
    return joined({{{gdhead.idtrmdep, registration},
                    {gdhead.nattrmdep, nationality},
                    {gdhead.idtrmcrossbrd, registration},
                    {gdhead.nattrmcrossbrd, nationality}},
                   partner(gdhead.carrier, carrier),
                   driver(driverName)});
}

// Takes the guarantee whose number stands in the company's settings, so those settings and the
// guarantee's row must be there first. Only `gua1` is filled.
Record regularGuarantee() {
    const Record guarantee = registeredRow(gua, gua.refnum, app().company.guarefnum);
    return gdhead.gua1.takenFrom(guarantee, gdhead.blankRow()).set(gdhead.gua1.refnum, guarantee[gua.refnum]);
}

// Has to be stated: UZ-2 and UZ-5 leave this part out and keep the `security` that a new
// declaration starts with.
Record withoutSecurity() {
    return {{gdhead.security, false}};
}

void store(const QList<Record>& header, const QList<Goods>& goods) {
    DataSession session;
    DeclarationModel declaration(session, declarationSources());
    // The new row must exist before the header parts are assigned, as they overwrite only the
    // columns they name and leave the rest as dataAdd() set them.
    declaration.dataAdd();
    Cursor& head = declaration.cursor();
    head.assign(joined(header));
    // Works on the assembled row, so it comes after the parts: UZ-4 brings its own principal,
    // while the others keep the one of the new declaration.
    head.assign(afterPrincipalTinChange(head.row()));

    QList<Record> items;
    for (const Goods& one : goods)
        items << one.item();
    declaration.replaceItems(items);
    // The totals can be taken only once the items are in place, and must reach the header before
    // the save. A failed save throws, and the samples after it are not added.
    head.assign(declaration.totals());
    declaration.dataSaveOrThrow();
}

// The declarations

void addOverdueTimber() {
    store({lodged("UZ-0", 38), accepted("10003864", "029"), withoutSecurity(),
           partner(gdhead.consignor, "Drvokor d.o.o."), partner(gdhead.consignee, "Morava metal d.o.o."),
           route("HR", "XS", "RS021016"), lorry("ZG5208-HK", "HR", "Panon prijevoz d.o.o.", "Tihana Kralj"),
           regularGuarantee()},
          {{"Hrastove grede",
            18200,
            17950,
            {package("PX", 16, "DK 1-16")},
            {document("380", "097-1-1")},
            {worth(21400)}}});
}

void addDischargedSteel() {
    store({lodged("UZ-1", 21),
           accepted("10004173", "045"),
           {{gdhead.finstatcode, "inv"}},
           withoutSecurity(),
           partner(gdhead.consignor, "Morava metal d.o.o."),
           partner(gdhead.consignee, "Čelik-mont d.d."),
           route("XS", "HR", "HR030163"),
           lorry("BG1482-TL", "XS", "Srem logistika d.o.o.", "Milan Jovanović"),
           regularGuarantee()},
          {{"Vijci i svornjaci, čelični",
            21480,
            21200,
            {package("CS", 14, "MM 1-14")},
            {document("380", "MM-2291"), document("730", "CMR 004518")},
            {worth(17350, "73181595")}}});
}

void addReleasedContainers() {
    // Consignee, destination country and container belong to the item here, since the header of
    // UZ-2 names neither consignee nor destination. The list is passed as the item's `more`.
    const auto forConsignee = [](const QString& name, const QString& container) {
        return QList<Record>{partner(gditem.consignee, name),
                             country(gditem.ctydestcode, gditem.ctydestname, "CH"),
                             {{gditem.containers, container}}};
    };
    store({lodged("UZ-2", 6),
           accepted("10004528", "029"),
           {{gdhead.finstatcode, "rcp"},
            {gdhead.typeofdecl, "T2"},
            {gdhead.containerisedind, true},
            {gdhead.placeloadcode, "HRZAG"},
            {gdhead.placeunloadcode, "CHBRN"},
            {gdhead.trchgmethpay, "H"}},
           partner(gdhead.consignor, "Drvokor d.o.o."),
           route("HR", "", "CH001651"),
           lorry("RI7714-BT", "HR", "Bura transporti d.o.o.", "Nikola Matijević"),
           regularGuarantee(),
           itinerary({"HR", "SI", "AT", "DE", "CH"}),
           transitOffices({"CH001251"})},
          {{"Hrastova građa, piljena",
            9640,
            9280,
            {package("PX", 12, "DK 1-12")},
            {document("380", "114-1-1")},
            {worth(28400, "44079190")},
            forConsignee("Aare Technik AG", "DRVU4401873")},
           {"Bukove ploče, lijepljene",
            7215.5_d,
            7010,
            {package("PX", 8, "DK 13-20")},
            {document("380", "115-1-1")},
            {worth(11925.4_d)},
            forConsignee("Aare Technik AG", "DRVU4402061")}});
}

void addAcceptedFabrics() {
    // The previous document of type "TIR" does not put this movement under a carnet:
    // isUnderCarnet() looks at the header's `typeofdecl`, which is not set here.
    store({lodged("UZ-3", 1), accepted("10004711", "028"), withoutSecurity(),
           partner(gdhead.consignor, "Marmara Tekstil A.Ş."), partner(gdhead.consignee, "Sjever tekstil d.o.o."),
           route("TR", "HR", "HR070238"), lorry("ZG5208-HK", "HR", "Panon prijevoz d.o.o.", "Tihana Kralj"),
           regularGuarantee()},
          {{"Pamučne tkanine, bojene",
            6120,
            5890,
            {package("RO", 212, "MARMARA 1-212")},
            {document("380", "MT-77310"), document("271", "PL-77310")},
            {worth(32680)},
            {previousDocument("TIR", "XB83017745")}}});
}

void addCarnet() {
    // The carnet's number stands in three places that must agree: the reference of `gua1` and a
    // "952" document on both items. regularGuarantee() is left out because it would fill the same
    // `gua1`.
    store({lodged("UZ-4", 1),
           withoutSecurity(),
           {{gdhead.typeofdecl, tirDeclaration},
            {gdhead.gua1.type, tirCarnet},
            {gdhead.gua1.refnum, "XF81204563"},
            {gdhead.sealsnum, 1},
            {gdhead.sealsid, "HR0418827"}},
           partner(gdhead.principal, "Hercegtrans d.o.o."),
           partner(gdhead.consignor, "Bosnadrvo d.o.o."),
           partner(gdhead.consignee, "Isarmetall GmbH"),
           route("BA", "DE", "DE007601"),
           lorry("K41-M-208", "BA", "Hercegtrans d.o.o.", "Dragan Zelenika")},
          {{"Drvene palete",
            8400,
            8400,
            {package("NE", 420, "bez oznaka")},
            {document("952", "XF81204563"), document("380", "BD-0932")},
            {worth(4620)}},
           {"Drveni sanduci, rastavljeni",
            5150,
            5060,
            {package("PX", 10, "BD 1-10")},
            {document("952", "XF81204563")},
            {worth(6180)}}});
}

void addMixedLoad() {
    const Record exportMention{
        {gditemspecment.addinfocode, "DG2"}, {gditemspecment.addinfotext, "Izvoz"}, {gditemspecment.expfromec, true}};
    // `sealsnum` is 2 because `sealsid` lists two seals, parted by ";". The items differ on
    // purpose in their child rows: the first has two kinds of package, two calculation lines and
    // the export mention, the last is bulk.
    store({lodged("UZ-5", 0),
           {{gdhead.sealsnum, 2},
            {gdhead.sealsid, "HR0419004;HR0419005"},
            {gdhead.placeloadcode, "HRZAG"},
            {gdhead.placeunloadcode, "RSNVS"},
            {gdhead.trchgmethpay, "H"}},
           partner(gdhead.consignor, "Elektro Vid d.o.o."),
           partner(gdhead.consignee, "Morava metal d.o.o."),
           route("HR", "XS", "RS021016"),
           lorry("ZG8841-GČ", "HR", "Panon prijevoz d.o.o.", "Željko Vidović"),
           regularGuarantee(),
           itinerary({"HR", "XS"}),
           transitOffices({"HR030139", "RS021091"})},
          {{"Perilice rublja i kutije, \"Vid & sin\"",
            4260,
            3985.5_d,
            {package("PX", 6, "EV 1-6"), package("CT", 18, "EV 7-24")},
            {document("380", "418-1-1"), document("730", "CMR 771204")},
            {worth(24800, "84501111"), worth(3150.75_d, "39231090")},
            {{{gditem.commodcode, "845011"}},
             previousDocument("T1", "26DE00760100418821"),
             embedded(gditem.specment, gditemspecment, {exportMention})}},
           {"Šećer, bijeli, u vrećama od 50 kg",
            10060,
            10000,
            {package("BG", 200, "LOT 26-114")},
            {document("380", "419-1-1")},
            {worth(6400).set(gditemguaamtcalc.kolmin, 10000)},
            {{{gditem.commodcode, "170199"}}, previousDocument("ZZZ", "SKL-2209")}},
           {"Granulat polipropilena, rasut",
            5400,
            5400,
            {package("VR", 0, "")},
            {document("380", "420-1-1")},
            {worth(7290)},
            {{{gditem.commodcode, "390210"}}, previousDocument("ZZZ", "SKL-2214")}}});
}

} // namespace

// UZ-3 and UZ-4 share a date, so in the list their `locrefnum`, given by the first save, decides
// which comes first. Every call adds new declarations, without looking for earlier ones.
void addSampleDeclarations() {
    addOverdueTimber();
    addDischargedSteel();
    addReleasedContainers();
    addAcceptedFabrics();
    addCarnet();
    addMixedLoad();
}

} // namespace vestar
