/*
 * Fills one day with vouchers, invoices, a reversal and a receipt, exports the turnover as XML and
 * reads the result back with xmllint, so that an independent parser judges the file. Some tests go
 * through the window, with its proposed period, file dialog and notices; others call the export
 * directly with a record of parameters and look at the text. The rows are stored before the export
 * runs, partly straight in the tables, so that a test controls their dates and times to the
 * second.
 */
#include "invoices.h"

#include "invoicing/cash_desk/tables.h"
#include "invoicing/export/turnover.h"
#include "invoicing/receipts/tables.h"
#include "master/code_lists/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"

namespace vestar {
namespace {

using testing::AllOf;
using testing::Not;

// The clock is set to this day at 14:25:10, from which the window's proposed end time and the
// suggested name ops_20260305.xml follow.
const QDate day{2026, 3, 5};

struct AccountingExport : Invoices {
    AccountingExport() {
        setNow({day, {14, 25, 10}});
        // Gives the service USL001 the accounting code 7500, which the export looks up for lines
        // that carry that service.
        updateRows(db(), usluge, {{usluge.sif_saco, QString("7500")}}, equals(usluge.sifra, "USL001"));
    }

    // The row is inserted without the voucher model, so nothing numbers it or refuses a duplicate:
    // the same number can be stored twice, as the first test needs.
    static void addVoucher(const QString& number, Decimal amount, const QString& reason,
                           const QString& time = "09:00:00", const QString& unit = "ZG1") {
        insertRow(db(), blgprom,
                  {{blgprom.doctype, QString("UPL")},
                   {blgprom.blgcode, QString("B001")},
                   {blgprom.docrefnum, number},
                   {blgprom.docdate, day},
                   {blgprom.doctime, time},
                   {blgprom.amount, amount},
                   {blgprom.reasontxt, reason},
                   {blgprom.ouaccntcode, unit}});
    }
    // The head goes in first, because the line refers to it by the key that the insertion returns.
    // The amounts agree: 40 net + 25 % = 50.
    static void addReceipt() {
        const qint64 key = insertRow(db(), rcphead,
                                     {{rcphead.docrefnum, QString("4/2026")},
                                      {rcphead.docdate, day},
                                      {rcphead.doctime, QString("11:00:00")},
                                      {rcphead.rcptype, QString("RCP001")},
                                      {rcphead.ouaccntcode, QString("ZG1")},
                                      {rcphead.customer.name, QString("Ćiro & kći")},
                                      {rcphead.cid_val, QString("EUR")}});
        insertRow(db(), rcpitem,
                  {{rcpitem.puq_id, key},
                   {rcpitem.amounts.sifra, QString("USL001")},
                   {rcpitem.amounts.tekst, QString("Potvrda o prijevozu")},
                   {rcpitem.amounts.iznbp, Decimal(40)},
                   {rcpitem.amounts.por_stopa, Decimal(25)},
                   {rcpitem.amounts.iznpor, Decimal(10)},
                   {rcpitem.amounts.iznos, Decimal(50)}});
    }
    static Record at(const QString& time, const QDate& date = day) {
        return {{invhead.docdate, date}, {invhead.doctime, time}};
    }
    /// What xmllint reads at the path of the file.
    static QString read(const QString& path) {
        // XPath's string() takes the first node that matches and keeps its leading blanks, so
        // padded amounts can be compared as written. The character chopped off is the newline that
        // xmllint ends its output with.
        return runTool("xmllint", {"--xpath", "string(" + path + ")", "ops.xml"}).chopped(1);
    }
    static QString count(const QString& path) {
        return runTool("xmllint", {"--xpath", "count(" + path + ")", "ops.xml"}).chopped(1);
    }
};

TEST_F(AccountingExport, TheDaysTurnoverGoesIntoOneFileInSixSectionsThatAnotherParserReadsBack) {
    // The two vouchers of the same number come out as one entry: 100 + 50.50 = 150,50 with the
    // purpose of the first, whose carriage return and line feed each turn into a blank. The
    // voucher of ST1 stays out, since the window proposes ZG1.
    addVoucher("U-1", 100, "Utržak\r\ndana");
    addVoucher("U-1", 50.5_d, "A");
    addVoucher("U-2", 20, "Druga poslovnica", "09:00:00", "ST1");
    addInvoice("GOT", {{"Müller € usluga", 80}},
               Record(at("09:30:00"))
                   .merge({{invhead.customer.name, QString("Žuč & sinovi\r\nZagreb")},
                           {invhead.customer.tin, QString("HR12345678901")},
                           {invhead.fispaycode, QString("G")}}));
    // Issued yesterday and reversed today: only a reversal of today.
    const Record reversed = addInvoice("VIR", {{"Skladištenje", 10}}, at("08:00:00", day.addDays(-1)));
    // The invoice's own date lies before the period, so it is missing among the racuni; the date
    // of its reversal puts it into the s_racuni, which show both dates.
    updateRows(db(), invhead,
               {{invhead.docisstor, true}, {invhead.stordocdate, day}, {invhead.stordoctime, QString("10:30:00")}},
               equals(invhead.cguid, reversed[invhead.cguid]));
    const Record gratis = addInvoice("GRA", {{"Prijevoz", 80, 25, true}, {"Skladištenje", 120}}, at("12:00:00"));
    // The stored line gets its service code afterwards, so that the odobrenje has a service to
    // look up the accounting code for.
    updateRows(db(), invitem, {{invitem.amounts.sifra, QString("USL001")}},
               equals(invitem.pcguid, gratis[invhead.cguid]) && equals(invitem.amounts.tekst, "Skladištenje"));
    addReceipt();

    // An older file stands at the chosen path, so the checks of the content also show that it was
    // replaced.
    writeFile("ops.xml", "staro");
    const Screen form = office.open("Izvoz prometa u računovodstvo");
    EXPECT_EQ(form.text("starttime"), "00:00:00");
    EXPECT_EQ(form.text("endtime"), "14:25:10");
    EXPECT_EQ(form.text("ouaccntcode"), "ZG1");
    // The answer to the file dialog has to be waiting before the button that opens the dialog is
    // pressed.
    script().chooseFile("ops.xml");
    form.press("Radi");
    EXPECT_EQ(script().fileRequests.last().suggestion, "ops_20260305.xml");
    EXPECT_TRUE(script().noticed("Snimanje datoteke s prometima završeno ..."));

    const QByteArray file = readFile("ops.xml");
    EXPECT_TRUE(file.startsWith("<?xml version='1.0' encoding='utf-8'?><prometi><blagprom><blag_ui><sif_dok>UPL"));
    // The file is one single line, which also lets the check above match the XML declaration, the
    // root and the first voucher in one piece.
    EXPECT_FALSE(file.contains('\n'));
    runTool("xmllint", {"--noout", "ops.xml"});
    EXPECT_EQ(runTool("xmllint", {"--xpath", "name(/prometi/*[1])", "ops.xml"}), "blagprom\n");

    EXPECT_EQ(count("//blag_ui"), "1");
    // Amounts are padded on the left to 12 characters and have a decimal comma; the tax rate is
    // padded to 6, and the exchange rate fills 12 with eight decimals.
    EXPECT_EQ(read("//blag_ui/iznos"), "      150,50");
    EXPECT_EQ(read("//blag_ui/svrha"), "Utržak  dana");
    EXPECT_EQ(read("//blag_ui/datum"), "20260305");

    EXPECT_EQ(count("/prometi/racuni/racun"), "2");
    const QString cash = "/prometi/racuni/racun[ozn_rac='1/ZG1/2']";
    // In a name a line break becomes one "#", unlike in the purpose of a voucher.
    EXPECT_EQ(read(cash + "/naziv"), "Žuč & sinovi#Zagreb");
    EXPECT_EQ(read(cash + "/k_oib"), "12345678901");
    EXPECT_EQ(read(cash + "/stavke/stavka/opis"), "Müller € usluga");
    EXPECT_EQ(read(cash + "/iznsapor"), "      100,00");
    EXPECT_EQ(read(cash + "/stavke/stavka/stopapor"), " 25,00");
    // The customs rate of the euro: the lines in national currency, the invoice's totals as stored.
    EXPECT_EQ(read(cash + "/tecaj"), "  7,50000000");
    // The line is 80 + 25 % = 100, and 100 × 7.5 = 750,00, while the invoice's total above stays
    // at 100,00.
    EXPECT_EQ(read(cash + "/stavke/stavka/iznos"), "      750,00");
    EXPECT_THAT(QString::fromUtf8(file), Holds("<naziv>Žuč &amp; sinovi#Zagreb</naziv>"));

    EXPECT_EQ(count("/prometi/s_racuni/s_racun"), "1");
    EXPECT_EQ(read("/prometi/s_racuni/s_racun/datum_s"), "20260305");
    EXPECT_EQ(read("/prometi/s_racuni/s_racun/dat_rac"), "20260304");

    EXPECT_EQ(count("/prometi/odobrenja/odobrenje"), "1");
    EXPECT_EQ(count("//odobrenje/stavke/stavka"), "1");
    EXPECT_EQ(read("//odobrenje/stavke/stavka/sif-saco"), "7500");
    // The odobrenje holds the line without the flag, 120 + 25 % = 150,00. The flagged line stays
    // out of it, and the same invoice is the second of the two racuni counted above.
    EXPECT_EQ(read("//odobrenje/iznsapor"), "      150,00");
    EXPECT_EQ(count("/prometi/s_odobrenja/*"), "0");

    EXPECT_EQ(read("/prometi/potvrde/potvrda/ozn_ptv"), "4/2026");
    EXPECT_EQ(read("/prometi/potvrde/potvrda/naziv"), "Ćiro & kći");
    EXPECT_EQ(read("/prometi/potvrde/potvrda/stavke/stavka/sif_saco"), "7500");
}

// The accounting program reads the file with an XML parser: what XML 1.0 cannot carry is left out.
TEST_F(AccountingExport, ControlCharactersAndTheXmlSpecialsOfAnyTextLeaveTheFileReadable) {
    // Most characters that XML cannot carry vanish without a trace, but a NUL leaves a blank, so
    // the words around it stay apart. A tab is allowed in XML and survives.
    const struct {
        QString text, read;
    } cases[] = {
        {"Carina\x01\x02 Zagreb", "Carina Zagreb"},
        {QString("NUL") + QChar(0) + "znak", "NUL znak"},
        {"Esc\x1b[0m i\x0b\x0c\x1f kraj", "Esc[0m i kraj"},
        {QString("kraj") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0x02D9) + "!", "kraj !"},
        {"<b> & \"navodnici\" i 'apostrof' ]]>", "<b> & \"navodnici\" i 'apostrof' ]]>"},
        {"Tab\tunutra", "Tab\tunutra"},
    };
    // One invoice line for each case keeps the order, so case i is read back as line i + 1, since
    // XPath counts from 1.
    QList<Line> lines;
    for (const auto& each : cases)
        lines << Line{each.text, 10};
    addInvoice("VIR", lines,
               Record(at("09:30:00"))
                   .merge({{invhead.customer.name, QString("Kontrola\x07 & <ime>")},
                           {invhead.customer.tin, QString("12345678901")}}));
    writeFile("ops.xml", turnoverFile(Record{{turnoverParameters.startdate, day},
                                             {turnoverParameters.starttime, QString("00:00:00")},
                                             {turnoverParameters.enddate, day},
                                             {turnoverParameters.endtime, QString("23:59:59")},
                                             {turnoverParameters.ouaccntcode, QString()},
                                             {turnoverParameters.uplisp, false},
                                             {turnoverParameters.inv, true},
                                             {turnoverParameters.odo, false},
                                             {turnoverParameters.rcp, false}}));
    runTool("xmllint", {"--noout", "ops.xml"});
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(read(QString("//racun/stavke/stavka[%1]/opis").arg(i + 1)), cases[i].read) << i;
    EXPECT_EQ(read("//racun/naziv"), "Kontrola & <ime>");
    // An OIB kept without its country keeps all its digits.
    EXPECT_EQ(read("//racun/k_oib"), "12345678901");
}

// The start belongs to the period and the end does not: with 10:00:00 to 12:00:00 the voucher of
// 09:59:59 and the invoice of 12:00:00 both stay out.
TEST_F(AccountingExport, APeriodWithTimesTakesFromItsStartUpToItsEndAndOnlyTheKindsChosen) {
    addVoucher("U-1", 10, "rano", "09:59:59");
    addVoucher("U-2", 20, "na vrijeme", "10:00:00");
    addInvoice("GOT", {{"Špedicija", 80}}, at("10:00:00"));
    addInvoice("GOT", {{"Carina", 40}}, at("12:00:00"));
    const auto file = [](const QString& endTime, bool vouchers, bool invoices) {
        return QString::fromUtf8(turnoverFile({{"startdate", day},
                                               {"starttime", QString("10:00:00")},
                                               {"enddate", day},
                                               {"endtime", endTime},
                                               {"ouaccntcode", QString()},
                                               {"uplisp", vouchers},
                                               {"inv", invoices},
                                               {"odo", true},
                                               {"rcp", false}}));
    };
    // A chosen kind without rows still writes its empty sections, here s_racuni and odobrenja,
    // while a kind that was not chosen has no section at all, as the missing potvrde show.
    EXPECT_THAT(file("12:00:00", true, true),
                AllOf(Holds("<brdok>U-2</brdok>"), Not(Holds("U-1")), Holds("<ozn_rac>1/ZG1/2</ozn_rac>"),
                      Not(Holds("2/ZG1/2")), Holds("<s_racuni></s_racuni><odobrenja></odobrenja>"),
                      Holds("<s_odobrenja></s_odobrenja></prometi>"), Not(Holds("potvrde"))));
    // An end before the start on the same day leaves an empty period rather than an error, and
    // without invoices the odobrenja follow directly on the blagprom.
    EXPECT_THAT(file("00:00:00", true, false), Holds("<prometi><blagprom></blagprom><odobrenja>"));

    // A foreign currency: the lines in national currency, the invoice's totals as stored.
    updateRows(db(), invhead, {{invhead.tecaj, 7.5_d}}, equals(invhead.docrefnum, "1/ZG1/2"));
    // At a rate of 7.5 the line's 100 becomes 750,00 and its tax of 20 becomes 150,00; the invoice
    // keeps 100,00 and 20,00.
    EXPECT_THAT(file("12:00:00", false, true),
                AllOf(Holds("<iznsapor>      100,00</iznsapor><iznpor>       20,00</iznpor>"),
                      Holds("<iznos>      750,00</iznos><por_osl></por_osl><stopapor> 25,00</stopapor>"
                            "<iznpor>      150,00</iznpor><trosak>        0,00</trosak>"),
                      Holds("<tecaj>  7,50000000</tecaj>")));
}

TEST_F(AccountingExport, AfterItsRunTheWindowKeepsTheKeysWhereTheOperatorTyped) {
    const Screen form = office.open("Izvoz prometa u računovodstvo");
    script().inWindows = true;
    script().chooseFile("ops.xml");
    // The shortcut runs the export in the middle of the typing. The "1" typed afterwards has to
    // land behind "ZG", which it does only if the focus and the cursor position outlast the run.
    form.type("ouaccntcode", "ZG").key("Ctrl+Return").type("1");
    ASSERT_TRUE(QFile::exists("ops.xml"));
    EXPECT_TRUE(form.isOpen());
    EXPECT_EQ(form.focused(), "ouaccntcode");
    EXPECT_EQ(form.text("ouaccntcode"), "ZG1");
}

TEST_F(AccountingExport, AFileThatCannotBeWrittenIsToldAndLeavesNoClosingNotice) {
    // The folder does not exist, so the dialog is answered but the writing fails. The path has to
    // appear both in the message to the operator and in the log.
    script().chooseFile("nema/ops.xml");
    script().expectMessage("nema/ops.xml");
    expectLoggedError("nema/ops.xml");
    office.open("Izvoz prometa u računovodstvo").press("Radi");
    EXPECT_FALSE(script().noticed("Snimanje datoteke s prometima završeno"));
}

} // namespace
} // namespace vestar
