/*
 * Follows cash through the vouchers of a cash desk: saving and numbering them, listing and
 * printing them, making them from cash invoices at the closing, and summing them up in the
 * journal. A closing collects the unbooked invoices and reversals of a period, stores a voucher
 * for each group and stamps its number on the invoices; from then on the stamp locks both sides
 * against change. The later fixtures run a closing on a second workstation while a save or delete
 * is under way here, or let the server end its statements, and check that voucher and stamps still
 * agree.
 */
#include "invoices.h"

#include "app/printing/print_manager.h"
#include "invoicing/cash_desk/closing.h"
#include "invoicing/cash_desk/journal.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/receipts/lines.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "platform/sql/database.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/server_ends.h"
#include "support/workstation.h"

#include <QElapsedTimer>

namespace vestar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// The sample office on 30 December 2026 at 09:15:07, in the business unit ZG1, without vouchers.
struct CashDesk : Invoices {
    // Numbers and proposed periods come from the clock, so it is fixed first. The vouchers are
    // removed so that each series starts at 1/2026.
    CashDesk() {
        setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
        deleteRows(db(), blgprom, Sql("1 = 1"));
    }

    /// Saves a voucher through the model, as the editor or the closing does, and answers its number; "" when refused.
    static QString saveVoucher(const QString& type, const QString& unit, const QString& number = {},
                               const QString& desk = "B001", const QDate& date = {}) {
        // Each call opens its own session and model, so the number it gets is worked out from the
        // stored vouchers and not from what an earlier call left in a cursor.
        DataSession session;
        VoucherModel model(session, voucherSources());
        model.dataAdd();
        model.cursor().assign({{blgprom.doctype, type},
                               {blgprom.ouaccntcode, unit},
                               {blgprom.blgcode, desk},
                               {blgprom.docrefnum, number},
                               {blgprom.amount, 10_d}});
        // Without a date the model puts in the current one at the save.
        if (date.isValid())
            model.cursor().set(blgprom.docdate, date);
        if (!model.dataSave()) {
            // Kept for the test to read, and written only on a refusal: after a later successful
            // save it still holds the older text, so read it right after an empty answer.
            lastRefusal = model.lastError();
            return {};
        }
        return model.cursor()[blgprom.docrefnum];
    }
    // Ordered by key, so the first element is the oldest voucher stored and the last one the
    // newest.
    static QList<Record> vouchers() { return select(blgprom).orderBy(blgprom.uq_id).rows(db()); }
    static inline QString lastRefusal;
};

TEST_F(CashDesk, AVoucherTakesItsCashDeskAndIsNumberedDatedAndStampedAtItsSave) {
    Screen editor = office.open("Blagajna").press("cmdnew");
    // There is nothing to print until the voucher is stored; the save below turns the button on.
    EXPECT_FALSE(editor.enabled("cmdprint"));
    // The cash desk's currency holds over one typed before it was chosen.
    editor.fill("fldcid_val", "USD").fill("blgcode", "B001");
    EXPECT_EQ(editor.text("fldname"), "Blagajna");
    // USD was typed first, but choosing the desk afterwards overwrites both currency fields with
    // that of the desk.
    EXPECT_EQ(editor.text("fldcid_val"), "EUR");
    EXPECT_EQ(editor.text("fldkid_val"), "EUR");
    editor.choose("Ctlblgdoctype", "Uplatnica")
        .fill({{"fldamount", "150,40"}, {"customertxt", "Brzi prijevoz d.o.o."}});
    editor.press("cmdsave");
    EXPECT_TRUE(editor.enabled("cmdprint"));

    const QList<Record> stored = vouchers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][blgprom.doctype], "UPL");
    EXPECT_EQ(stored[0][blgprom.docrefnum], "1/2026");
    EXPECT_EQ(stored[0][blgprom.docdate], QDate(2026, 12, 30));
    EXPECT_EQ(stored[0][blgprom.doctime], "09:15:07");
    EXPECT_EQ(stored[0][blgprom.amount], 150.40_d);
    EXPECT_EQ(stored[0][blgprom.ouaccntcode], "ZG1");
    EXPECT_EQ(stored[0][blgprom.principal.name], app().company.naziv.trimmed());
    EXPECT_EQ(stored[0][blgprom.principal.rep], app().user.fullName());
    EXPECT_EQ(stored[0][blgprom.stamps.crusr], app().user.oper_id);

    // Saved again, it keeps its number and stamps.
    setNow(QDateTime(QDate(2026, 12, 30), QTime(10, 0, 0)));
    // The clock has moved on by 45 minutes, so a creation stamp written anew would show in the
    // comparison.
    editor.fill("customertxt", "Brzi prijevoz d.o.o., Zagreb").press("cmdsave");
    EXPECT_EQ(vouchers()[0][blgprom.docrefnum], "1/2026");
    EXPECT_EQ(vouchers()[0][blgprom.stamps.crtstamp], stored[0][blgprom.stamps.crtstamp]);
}

TEST_F(CashDesk, EachTypeOfVoucherCountsWithinItsCashDeskAndBusinessUnit) {
    // The rows build on one another: each expected number follows from the saves before it, so
    // they cannot be reordered. An empty typed number leaves the numbering to the model.
    const struct {
        const char* type;
        const char* unit;
        const char* typed;
        const char* number;
    } saves[] = {
        {"UPL", "ZG1", "", "1/2026"},  {"UPL", "ZG1", "", "2/2026"},
        {"ISP", "ZG1", "", "1/2026"},  {"UPL", "ZG2", "", "1/2026"},
        {"ISP", "ZG1", "", "2/2026"},  {"UPL", "ZG1", "77/2026", "77/2026"}, // a typed number stays
        {"UPL", "ZG1", "", "78/2026"}, // and the next counts on from the newest voucher
    };
    for (const auto& save : saves)
        EXPECT_EQ(saveVoucher(save.type, save.unit, save.typed), save.number) << save.type << " " << save.unit;

    // A number that its cash desk, unit and type hold already is refused by name; another unit may have it.
    EXPECT_EQ(saveVoucher("UPL", "ZG1", "2/2026"), "");
    EXPECT_THAT(lastRefusal, Holds("2/2026"));
    // The number is taken for ZG1 but free for ZG2, because it has to be unique within desk, unit
    // and type, not in the whole table.
    EXPECT_EQ(saveVoucher("UPL", "ZG2", "2/2026"), "2/2026");
}

// The year in the number follows the voucher's date, not the clock: on 4 January 2027 a voucher
// dated 31 December 2026 becomes 2/2026. The next one of 2027 is 2/2027, although the newest row
// belongs to the other year.
TEST_F(CashDesk, AVoucherDatedBackTakesTheNextNumberOfItsYear) {
    EXPECT_EQ(saveVoucher("UPL", "ZG1"), "1/2026");
    setNow(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    EXPECT_EQ(saveVoucher("UPL", "ZG1"), "1/2027");
    EXPECT_EQ(saveVoucher("UPL", "ZG1", {}, "B001", {2026, 12, 31}), "2/2026");
    EXPECT_EQ(saveVoucher("UPL", "ZG1"), "2/2027");
}

TEST_F(CashDesk, AVoucherThatCannotBeNumberedIsNotSavedAndTheOperatorIsToldWhy) {
    EXPECT_EQ(saveVoucher("", "ZG1"), "");
    EXPECT_THAT(lastRefusal, Holds("vrstu dokumenta"));
    EXPECT_EQ(saveVoucher("UPL", "ZG1", {}, "X9"), "");
    EXPECT_THAT(lastRefusal, Holds("Blagajna \"X9\" ne postoji"));
    // Blanks the expression for payment vouchers alone, so the same desk can still number the
    // receipt that the editor saves below.
    updateRows(db(), blgsif, {{blgsif.isprefnumexp, QString()}}, equals(blgsif.sifra, "B001"));
    EXPECT_EQ(saveVoucher("ISP", "ZG1"), "");
    EXPECT_THAT(lastRefusal, Holds("nema izraz za broj isplatnice"));
    EXPECT_THAT(vouchers(), IsEmpty());

    // The editor keeps what was typed, and once the type is chosen the voucher is saved.
    Screen editor = office.open("Blagajna").press("cmdnew").fill("blgcode", "B001").fill("fldamount", "5,00");
    // Announced before the press, since the message comes up while the button is being handled.
    script().expectMessage("Odaberite vrstu dokumenta");
    editor.press("cmdsave");
    // The save button staying enabled shows that the change is still waiting; choosing the type is
    // then enough to save without typing the amount again.
    EXPECT_TRUE(editor.enabled("cmdsave"));
    EXPECT_EQ(editor.text("fldamount"), "5,00");
    editor.choose("Ctlblgdoctype", "Uplatnica").press("cmdsave");
    EXPECT_EQ(vouchers().size(), 1);
}

TEST_F(CashDesk, TheListShowsTheUnitsVouchersAndOffersEachOnTheFormOfItsType) {
    saveVoucher("UPL", "ZG1");
    saveVoucher("ISP", "ZG1");
    saveVoucher("UPL", "ZG2");
    // The operator's unit is ZG1, so two of the three vouchers are listed.
    Screen list = office.open("Blagajna");
    EXPECT_EQ(list.rows(), 2);

    // A new voucher left before any change leaves nothing behind.
    const Screen editor = list.press("cmdnew");
    // Escape closes the untouched editor without a question, and the count below shows that no
    // empty row was stored.
    editor.key("Escape");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(vouchers().size(), 3);

    // The form offered depends on the type of the selected row, so each type is selected in turn.
    // The loop ends on a UPL row, which is therefore the one deleted below.
    for (const auto& [type, form] : {std::pair{"ISP", "Isplatnica"}, std::pair{"UPL", "Uplatnica"}}) {
        const Screen chooser = list.select("Vrsta", type).key("F2");
        EXPECT_THAT(chooser.column("Naziv dokumenta "), ElementsAre(form));
        chooser.close();
    }

    script().answer("obrisati", "Da");
    list.press("cmddelete");
    EXPECT_EQ(list.rows(), 1);
    EXPECT_EQ(vouchers().size(), 2);

    // An operator whose unit keeps no accounts sees every unit's vouchers.
    app().ou.accntcode = "";
    // One voucher of ZG1 and one of ZG2 are left after the deletion, and both are now listed.
    EXPECT_EQ(office.open("Blagajna").rows(), 2);
}

TEST_F(CashDesk, AVoucherPrintsWithItsNumberAmountAndPurpose) {
    DataSession session;
    VoucherModel model(session, voucherSources());
    model.dataAdd();
    model.cursor().assign({{blgprom.doctype, QString("ISP")},
                           {blgprom.blgcode, QString("B001")},
                           {blgprom.blgname, QString("Blagajna")},
                           {blgprom.amount, 1042.5_d},
                           {blgprom.kid_val, QString("EUR")},
                           {blgprom.customertxt, QString("Ivan Horvat")},
                           {blgprom.reasontxt, QString("Poštanski troškovi")}});
    ASSERT_TRUE(model.dataSave());
    // Kept to show at the end that printing leaves the stored row as it was.
    const Record before = vouchers()[0];
    ASSERT_TRUE(printToFile({"BLGISP", {{"uq_id", before[blgprom.uq_id]}}, {"blgprom", "printer"}}, "isp.pdf"));
    EXPECT_THAT(pdfText("isp.pdf"), AllOf(Holds("Isplatnica br. 1/2026"), Holds("1.042,50 EUR"), Holds("Ivan Horvat"),
                                          Holds("Svrha isplate"), Holds("Poštanski troškovi"), Holds("Primio")));
    EXPECT_EQ(vouchers()[0], before);
}

/// Cash invoices of ZG1 on the cash desk B001, at the times of the day given.
struct CashDeskClosing : CashDesk {
    // The end is the moment at which the fixture stops the clock, and it does not belong to the
    // period. Tests move these limits to take in more or fewer invoices.
    Record parameters{{"startdate", today()},           {"starttime", QString("00:00:00")}, {"enddate", today()},
                      {"endtime", QString("09:15:07")}, {"ouaccntcode", QString("ZG1")},    {"inclinv", true}};

    static Record cashInvoice(const QString& time, const QList<Line>& lines, Record more = {}) {
        // The invoice is of today unless the caller gives a date, which is how a test gets one
        // from the day before.
        more.merge(Record{{invhead.doctime, time}});
        if (!more.has(invhead.docdate.name))
            more.set(invhead.docdate, today());
        return addInvoice("GOT", lines, more);
    }
    static void reverse(const Record& invoice, const QString& time) {
        // Writes the reversal straight into the row, without the model, so that a test can pick
        // its time and reverse an invoice whatever its state.
        updateRows(db(), invhead,
                   {{invhead.docisstor, true}, {invhead.stordocdate, today()}, {invhead.stordoctime, time}},
                   equals(invhead.uq_id, invoice[invhead.uq_id]));
    }
    /// "type number amount reason" of each voucher.
    static QStringList madeVouchers() {
        QStringList made;
        for (const Record& each : vouchers())
            made << QString("%1 %2 %3 %4")
                        .arg(each[blgprom.doctype], each[blgprom.docrefnum], each[blgprom.amount].toString(2),
                             each[blgprom.reasontxt]);
        return made;
    }
    /// "number type" and, once reversed, "/ number type desk" of the invoice's vouchers.
    static QString stampsOf(const Record& invoice) {
        // Reads the invoice again, because the record passed in was taken before the closing
        // stamped it.
        const Record head = select(invhead).where(equals(invhead.uq_id, invoice[invhead.uq_id])).first(db()).value();
        QString stamps = (head[invhead.blgdocrefnum] + " " + head[invhead.blgdoctype]).trimmed();
        if (!isEmpty(head[invhead.storblgdocrefnum]))
            stamps += " / " + head[invhead.storblgdocrefnum] + " " + head[invhead.storblgdoctype] + " " +
                      head[invhead.storblgcode];
        return stamps;
    }
};

TEST_F(CashDeskClosing, TheClosingBooksTheDaysCashInvoicesAndTheirReversalsOnce) {
    const Record earlier =
        cashInvoice("16:00:00", {{"Carinsko posredovanje", 100}}, {{invhead.docdate, today().addDays(-1)}});
    // Stands for a closing of the day before: the invoice itself is booked already, so this
    // closing has just its reversal to book.
    updateRows(db(), invhead, {{invhead.blgdocrefnum, "9/2026"}, {invhead.blgdoctype, "UPL"}},
               equals(invhead.uq_id, earlier[invhead.uq_id]));
    const Record first = cashInvoice("08:30:00", {{"Carinsko posredovanje", 100}});
    const Record locked = cashInvoice("09:00:00", {{"Vaganje", 40, 0}}, {{invhead.docislocked, true}});
    const Record transfer = addInvoice("VIR", {{"Špedicija", 200}}, {{invhead.doctime, QString("08:45:00")}});
    // The invoice is not payable as a whole, but its flagged line is: 50 + 25 % = 62,50 counts as
    // cash and the 80 does not.
    const Record free =
        cashInvoice("09:05:00", {{"Prijevoz", 50, 25, true}, {"Skladištenje", 80, 0}}, {{invhead.notpayable, true}});
    const Record otherUnit = cashInvoice("08:50:00", {{"Pregled", 10}}, {{invhead.ouaccntcode, QString("ZG2")}});
    const Record later = cashInvoice("10:00:00", {{"Pregled", 10}});
    reverse(earlier, "09:10:00");
    // Issued and reversed within the same period, so it counts in both vouchers: 40 in the first
    // and -40 in the second.
    reverse(locked, "09:12:00");

    // The window proposes today up to the moment it was opened, and the operator's unit.
    const Screen closing = office.open("Zaključenje blagajne");
    EXPECT_EQ(closing.text("fldouaccntcode"), "ZG1");
    // The sums are 125 + 40 + 62,50 = 227,50 and -(125 + 40) = -165,00. Reversals get a voucher of
    // their own, a UPL with a negative amount, instead of lowering the first sum.
    script().expectMessage("Napravljeni blagajnički dokumenti:\nUPL 1/2026, blagajna B001: 227,50 EUR\n"
                           "UPL 2/2026, blagajna B001: -165,00 EUR");
    closing.press("cmddo");
    EXPECT_FALSE(closing.isOpen());

    // 125 + 40 + the 62,50 of the free invoice that must be paid; the reversals of an earlier and of today's.
    EXPECT_THAT(madeVouchers(), ElementsAre("UPL 1/2026 227.50 Promet računa od 2/ZG1/2 do 5/ZG1/2",
                                            "UPL 2/2026 -165.00 Promet storno računa od 1/ZG1/2 do 3/ZG1/2"));
    // The purpose of the first voucher names the range 2 to 5, but that is only its lowest and
    // highest number: invoice 4, paid by transfer, lies between them and is not booked.
    EXPECT_EQ(stampsOf(first), "1/2026 UPL");
    EXPECT_EQ(stampsOf(locked), "1/2026 UPL / 2/2026 UPL B001");
    EXPECT_EQ(stampsOf(free), "1/2026 UPL");
    EXPECT_EQ(stampsOf(earlier), "9/2026 UPL / 2/2026 UPL B001");
    // Left out for three different reasons: not paid in cash, another unit, and 10:00:00 lying
    // after the end at 09:15:07.
    for (const Record& untouched : {transfer, otherUnit, later})
        EXPECT_EQ(stampsOf(untouched), "") << untouched[invhead.docrefnum].toStdString();

    // A second closing finds nothing left, and says so.
    script().expectMessage("nije napravljen nijedan blagajnički dokument");
    office.open("Zaključenje blagajne").press("cmddo");
    // The stamps of the first closing keep the same invoices from being collected a second time.
    EXPECT_EQ(vouchers().size(), 2);
}

// The voucher holds the invoice's sum, so the invoice stays as it was booked; only its reversal, booked in turn,
// changes the cash.
TEST_F(CashDeskClosing, ABookedInvoiceIsNeitherChangedNorDeletedAndItsBookedReversalStands) {
    const Record invoice = cashInvoice("08:30:00", {{"Carinsko posredovanje", 10, 0}});
    ASSERT_EQ(closeCashDesks(parameters).vouchers.size(), 1);

    DataSession session;
    InvoiceModel model(session, invoiceSources());
    const Record key{{invhead.uq_id.name, invoice[invhead.uq_id]}};
    // The invoice is read after it was booked, so the refusals below do not come from a record
    // that is out of date; that case is tested with two workstations further down.
    ASSERT_TRUE(model.dataRead(invhead, key));
    model.cursor(invitem).set(invitem.amounts.iznbp, 20_d);
    model.cursor(invitem).set(invitem.amounts.iznos, 20_d);
    const QString refusal = "Račun je proknjižen u blagajnički dokument UPL 1/2026, pa se više ne može mijenjati ni "
                            "brisati; promet blagajne ispravlja se njegovim stornom.";
    // The lock covers the head and the lines alike: saving either table is refused with the same
    // text.
    for (const Table* table : std::initializer_list<const Table*>{&invitem, &invhead}) {
        EXPECT_FALSE(model.dataSave(*table)) << table->layoutName().toStdString();
        EXPECT_EQ(model.lastError(), refusal);
    }
    EXPECT_FALSE(model.dataDelete(invhead, key));
    EXPECT_EQ(model.lastError(), refusal);
    EXPECT_THAT(storedLines(invoice), ElementsAre("Carinsko posredovanje 10.00 0.00 10.00"));

    // Drops the refused change to the line, which would otherwise still be pending in the model
    // when the reversal is made.
    ASSERT_TRUE(model.dataRevert(invhead));
    ASSERT_TRUE(model.dataStorno());
    // The end of a period is not part of it, so a reversal made at the fixture's time of 09:15:07
    // would fall just outside without a later end.
    parameters.set("endtime", QString("23:59:59"));
    EXPECT_EQ(closeCashDesks(parameters).vouchers.size(), 1);
    // A second call would take the reversal back. Once the reversal has its own voucher that is
    // refused too, or the cash would no longer match the invoices.
    EXPECT_FALSE(model.dataStorno());
    EXPECT_EQ(model.lastError(),
              "Storno računa je proknjižen u blagajnički dokument UPL 2/2026, pa se više ne može poništiti.");
    EXPECT_EQ(stampsOf(invoice), "1/2026 UPL / 2/2026 UPL B001");
    EXPECT_THAT(madeVouchers(), ElementsAre("UPL 1/2026 10.00 Promet računa od 1/ZG1/2 do 1/ZG1/2",
                                            "UPL 2/2026 -10.00 Promet storno računa od 1/ZG1/2 do 1/ZG1/2"));
}

// Its invoices name it, and cannot change, so neither can it: not through the editor, the list or the model.
TEST_F(CashDeskClosing, AVoucherOfTheClosingIsNeitherChangedNorDeletedAndItsNumberIsNotGivenAgain) {
    const Record invoice = cashInvoice("08:30:00", {{"Carinsko posredovanje", 10, 0}});
    // Reversed before the closing, so one run makes both vouchers: 1/2026 for the sale and 2/2026
    // for the reversal.
    reverse(invoice, "09:00:00");
    ASSERT_EQ(closeCashDesks(parameters).vouchers.size(), 2);
    const auto refusal = [](const char* number) {
        return QString("Blagajnički dokument UPL %1 napravilo je zaključenje blagajne od računa koji su u njega "
                       "proknjiženi, pa se ne može mijenjati ni brisati; promet blagajne ispravlja se stornom računa.")
            .arg(number);
    };

    const Screen list = office.open("Blagajna");
    const Screen editor = list.select("Broj", "1/2026").press("cmdedit");
    // The refusal comes at the save and not on opening: the voucher can be looked at and typed
    // into like one made by hand.
    script().expectMessage(refusal("1/2026"));
    editor.fill("fldamount", "1,00").press("cmdsave");
    EXPECT_TRUE(editor.enabled("cmdsave")) << "the change stays on the screen, unsaved";
    // The refused change has to be thrown away before the editor is closed.
    editor.press("cmdrevert").close();
    // The reversal's voucher as well.
    script().answer("obrisati", "Da");
    // Deleting asks first and refuses afterwards, so both the answer and the message have to be
    // prepared.
    script().expectMessage(refusal("2/2026"));
    list.select("Broj", "2/2026").press("cmddelete");
    EXPECT_THAT(madeVouchers(), ElementsAre("UPL 1/2026 10.00 Promet računa od 1/ZG1/2 do 1/ZG1/2",
                                            "UPL 2/2026 -10.00 Promet storno računa od 1/ZG1/2 do 1/ZG1/2"));

    // A voucher typed by hand counts on after them, and can be changed and deleted.
    EXPECT_EQ(saveVoucher("UPL", "ZG1"), "3/2026");
    DataSession session;
    VoucherModel model(session, voucherSources());
    // The newest row is the voucher typed by hand. No invoice names it, so deleting it is allowed.
    EXPECT_TRUE(model.dataDelete(blgprom, {{blgprom.uq_id.name, vouchers().last()[blgprom.uq_id]}}))
        << qPrintable(model.lastError());
    EXPECT_EQ(vouchers().size(), 2);
}

TEST_F(CashDeskClosing, AGroupThatCannotBeNumberedWaitsAndTheOthersAreBooked) {
    parameters.set("starttime", QString("08:00:00"));
    parameters.set("endtime", QString("12:00:00"));
    // Each amount is a different power of two, so the sum tells which invoices were taken: (2 + 4)
    // + 25 % = 7,50 means 08:00:00 and 11:59:59, without 07:59:59 before the period and without
    // 12:00:00 at its end.
    const Record times[] = {cashInvoice("07:59:59", {{"Prije", 1}}), cashInvoice("08:00:00", {{"Od", 2}}),
                            cashInvoice("11:59:59", {{"Do", 4}}), cashInvoice("12:00:00", {{"Poslije", 8}})};
    // The desk does not exist, so its voucher cannot be numbered. Its group is told as unbooked
    // and its invoice stays without a stamp, ready for a later closing, while the group of B001
    // goes through.
    const Record unknownDesk = cashInvoice("09:00:00", {{"Drugdje", 16}}, {{invhead.blgcode, QString("X9")}});

    const ClosingOutcome outcome = closeCashDesks(parameters);
    EXPECT_THAT(outcome.vouchers, ElementsAre("UPL 1/2026, blagajna B001: 7,50 EUR"));
    EXPECT_THAT(outcome.unbooked.lines(), ElementsAre("X9 EUR: Blagajna \"X9\" ne postoji: dokument nema broj."));
    EXPECT_THAT(madeVouchers(), ElementsAre("UPL 1/2026 7.50 Promet računa od 2/ZG1/2 do 3/ZG1/2"));
    EXPECT_EQ(stampsOf(times[0]) + "|" + stampsOf(times[1]) + "|" + stampsOf(times[2]) + "|" + stampsOf(times[3]),
              "|1/2026 UPL|1/2026 UPL|");
    EXPECT_EQ(stampsOf(unknownDesk), "");

    // Without "Računi" nothing is booked.
    parameters.set("inclinv", false);
    // With the start at midnight the invoice of 07:59:59 lies in the period and is still unbooked,
    // so it is the switch alone that keeps it out.
    parameters.set("starttime", QString("00:00:00"));
    EXPECT_THAT(closeCashDesks(parameters).vouchers, IsEmpty());
    EXPECT_EQ(vouchers().size(), 1);
}

TEST_F(CashDeskClosing, AClosingOfOverAThousandInvoicesBooksEachOfThem) {
    // One transaction around all the insertions keeps the test quick; it is committed before the
    // closing begins.
    Transaction quickly(db());
    for (int i = 1; i <= 1201; ++i) {
        const QString key = QString("C%1").arg(i);
        insertRow(db(), invhead,
                  {{invhead.cguid, key},
                   {invhead.docrefnum, QString::number(i)},
                   {invhead.docdate, today()},
                   {invhead.doctime, QString("08:00:00")},
                   {invhead.ouaccntcode, QString("ZG1")},
                   {invhead.blgcode, QString("B001")},
                   {invhead.cid_val, QString("EUR")},
                   {invhead.payincash, true},
                   {invhead.totals.totalamount, 1_d}});
        insertRow(db(), invitem, {{invitem.pcguid, key}, {invitem.amounts.iznos, 1_d}});
    }
    quickly.commit();
    EXPECT_EQ(closeCashDesks(parameters).vouchers.size(), 1);
    // The numbers are compared as text, so "999" is the highest of 1 to 1201. The amount shows
    // that all 1201 invoices are in the sum.
    EXPECT_THAT(madeVouchers(), ElementsAre("UPL 1/2026 1201.00 Promet računa od 1 do 999"));
    // The sum alone would not show a missing stamp, so the invoices that are still unstamped are
    // counted as well.
    EXPECT_EQ(select(invhead).where(isBlank(invhead.blgdocrefnum)).count(db()), 0);
}

TEST_F(CashDeskClosing, TheOperatorIsToldWhichCashDesksWereNotBooked) {
    cashInvoice("09:00:00", {{"Drugdje", 16}}, {{invhead.blgcode, QString("X9")}});
    script().expectMessage("Računi nisu odabrani, pa nije napravljen nijedan blagajnički dokument.");
    office.open("Zaključenje blagajne").fill("fldinclinv", false).press("cmddo");
    // An unknown desk does not stop the closing with an error; the window lists it with the
    // reason, and no voucher is stored.
    script().expectMessage("Promet ovih blagajni nije proknjižen:\nX9 EUR: Blagajna \"X9\" ne postoji");
    office.open("Zaključenje blagajne").press("cmddo");
    EXPECT_THAT(vouchers(), IsEmpty());
}

/// A cash invoice of 12.50 in the sample office, on both engines, with a closing waiting on a workstation beside.
struct ClosingBeside : BothEngines {
    // The order matters: the customs service needs the office, and the invoice is stored before
    // the workstation starts. Waiting for "ready" makes sure that the closing stands at its cue
    // when the test begins; otherwise the time it takes to start would eat into the pause.
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
        invoice = storeInvoice("GOT", {{{invitem.amounts.tekst, QString("Carinsko posredovanje")},
                                        {invitem.amounts.iznbp, 10_d},
                                        {invitem.amounts.por_stopa, 25_d}}});
        closing.emplace(*office, QStringList{"close", "1", "cued"});
        closing->runUntil([&] { return !closing->reported("ready").isEmpty(); });
    }

    Record key() const { return {{invhead.uq_id.name, invoice[invhead.uq_id]}}; }
    // Read from the database each time, since the other workstation changes the row behind the
    // back of the record kept here.
    Record stored() const {
        return select(invhead).where(equals(invhead.uq_id, invoice[invhead.uq_id])).first(db()).value();
    }

    /// Starts the closing beside and lets it run for a while, as far as it gets.
    void letTheClosingRun() {
        // The line break is the cue. The time is fixed and nothing is checked after it, because
        // the closing may be waiting for a row that the test's own transaction holds. It can still
        // be running on return, so finish() is called after that transaction has ended.
        closing->write("\n");
        QElapsedTimer running;
        running.start();
        closing->runUntil([&] { return running.elapsed() > 1500; });
    }

    // Members are destroyed in reverse order, so the workstation goes first and the office last.
    std::optional<Office> office;
    std::optional<Customs> customs;
    Record invoice;
    std::optional<Workstation> closing;
};
ON_BOTH_ENGINES(ClosingBeside);

/// An invoice model that lets the test act inside the transaction of a save, before its rows are written, or of a
/// delete, before the invoice is held.
struct ModelWithAPause : InvoiceModel {
    using InvoiceModel::InvoiceModel;
    // Has to be set after the model has read its data and before the save or delete that it is to
    // interrupt.
    std::function<void()> pause;
    bool pausesHolding = false; ///< a delete pauses once it holds the invoice, not before

protected:
    // Runs before the row gets its number, so the closing meets a save that has begun but has not
    // written its rows.
    void numberRow(DataSource& source, Record& row) override {
        pauseOnce();
        InvoiceModel::numberRow(source, row);
    }
    // Before the base call the invoice is still free, so the closing can get ahead; after it the
    // closing has to wait for the delete to end. The flag chooses between the two.
    void deleteFirst(DataSource& source) override {
        if (!pausesHolding)
            pauseOnce();
        InvoiceModel::deleteFirst(source);
        if (pausesHolding)
            pauseOnce();
    }

private:
    void pauseOnce() {
        // The exchange empties the member before the call, so the pause happens once, even if
        // further rows are numbered in the same save.
        if (pause)
            std::exchange(pause, {})();
    }
};

// The closing beside selects the invoice while a cashier's save of it is under way, and books it as the save stores
// it. From then on the invoice stays as its voucher holds it, whatever a model read before.
TEST_P(ClosingBeside, TheClosingBooksTheInvoiceAsTheSaveStoresItAndABookedInvoiceNeverChanges) {
    // Two sessions keep the two models apart: both read the invoice unbooked, but only the first
    // saves before the closing books it.
    DataSession session, elsewhere;
    ModelWithAPause cashier(session, invoiceSources());
    InvoiceModel before(elsewhere, invoiceSources());
    ASSERT_TRUE(cashier.dataRead(invhead, key()));
    ASSERT_TRUE(before.dataRead(invhead, key()));
    for (InvoiceModel* model : {static_cast<InvoiceModel*>(&cashier), &before}) {
        Cursor& line = model->cursor(invitem);
        // Both models raise the net amount from 10 to 30, and the amounts that depend on it are
        // worked out again: 30 + 25 % = 37.50 instead of 12.50.
        const Record row = Record(line.row()).set(invitem.amounts.iznbp, 30_d);
        line.assign(Record(row).merge(afterNetChange(row)));
    }
    cashier.pause = [&] { letTheClosingRun(); };
    ASSERT_TRUE(cashier.dataSave()) << qPrintable(cashier.lastError());
    // Called after the save has ended, so that a closing held up by it can go on.
    ASSERT_TRUE(closing->finish()) << closing->log();
    EXPECT_THAT(closing->reported("vouchers"), ElementsAre("1"));

    const Record booked = stored();
    EXPECT_EQ(booked[invhead.totals.totalamount], 37.50_d);
    const QList<Record> made = select(blgprom).rows(db());
    ASSERT_EQ(made.size(), 1);
    // 37.50 and not 12.50: the closing started while the old amount was still stored, so it has to
    // take the sum from the row as it stands once the save is through.
    EXPECT_EQ(made[0][blgprom.amount], 37.50_d);
    EXPECT_EQ(booked[invhead.blgdocrefnum], made[0][blgprom.docrefnum]);

    const QString refusal =
        QString("Račun je proknjižen u blagajnički dokument UPL %1, pa se više ne može mijenjati ni "
                "brisati; promet blagajne ispravlja se njegovim stornom.")
            .arg(made[0][blgprom.docrefnum]);
    // This model still holds the invoice as unbooked. The refusal shows that the stored row is
    // asked, not the copy in memory.
    EXPECT_FALSE(before.dataSave());
    EXPECT_EQ(before.lastError(), refusal);
    EXPECT_FALSE(before.dataDelete(invhead, key()));
    EXPECT_EQ(before.lastError(), refusal);
    EXPECT_EQ(stored()[invhead.totals.totalamount], 37.50_d);
    // The line is checked as well as the head, so that a refused save has not stored a part of its
    // change.
    EXPECT_EQ(select(invitem)
                  .columns({invitem.amounts.iznos})
                  .where(equals(invitem.pcguid, invoice[invhead.cguid]))
                  .value(db())
                  .number(),
              37.50_d);
}

// The save that the closing waits for makes the invoice one paid by transfer: the closing books none of the group,
// which it would book without that invoice otherwise, and tells why.
TEST_P(ClosingBeside, AnInvoiceThatASaveTakesOutOfItsGroupMeanwhileLeavesTheGroupForTheNextClosing) {
    // A second invoice in the same group. It could be booked by itself, which is what the zero
    // vouchers below rule out.
    const Record other =
        storeInvoice("GOT", {{{invitem.amounts.tekst, QString("Vaganje")}, {invitem.amounts.iznbp, 4_d}}});
    DataSession session;
    ModelWithAPause cashier(session, invoiceSources());
    ASSERT_TRUE(cashier.dataRead(invhead, key()));
    // Takes the invoice out of the cash turnover, but the closing has no sight of it until the
    // save commits.
    cashier.cursor(invhead).set(invhead.payincash, false);
    cashier.pause = [&] { letTheClosingRun(); };
    ASSERT_TRUE(cashier.dataSave()) << qPrintable(cashier.lastError());
    ASSERT_TRUE(closing->finish()) << closing->log();
    EXPECT_THAT(closing->reported("vouchers"), ElementsAre("0"));
    EXPECT_THAT(closing->reported("unbooked"), ElementsAre("B001 EUR: računi su se u međuvremenu promijenili"));
    EXPECT_TRUE(select(blgprom).rows(db()).isEmpty());
    // Neither invoice may carry a stamp, or the next closing would pass over it although no
    // voucher holds its sum.
    EXPECT_EQ(select(invhead).where(!isBlank(invhead.blgdocrefnum)).count(db()), 0);
    EXPECT_EQ(stored()[invhead.payincash], false);
}

// Another closing books the invoice while this one waits for it: the group is left to no one twice.
TEST_P(ClosingBeside, AnInvoiceBookedMeanwhileLeavesTheGroupAndSaysSo) {
    // The test itself plays the other closing: the update holds the row while the workstation runs
    // into it, and the commit then shows it as booked. The cue has to come between the two.
    Transaction transaction(db());
    updateRows(db(), invhead, {{invhead.blgdocrefnum, QString("9/2026")}, {invhead.blgdoctype, QString("UPL")}},
               equals(invhead.uq_id, invoice[invhead.uq_id]));
    letTheClosingRun();
    transaction.commit();
    ASSERT_TRUE(closing->finish()) << closing->log();
    EXPECT_THAT(closing->reported("vouchers"), ElementsAre("0"));
    EXPECT_THAT(closing->reported("unbooked"), ElementsAre("B001 EUR: računi su u međuvremenu proknjiženi"));
    // Only the stamp of 9/2026 was written, so a voucher found here could have come only from the
    // workstation.
    EXPECT_TRUE(select(blgprom).rows(db()).isEmpty());
}

// A cashier deletes an invoice that the closing waits for: it is told as deleted, and the rest of its group is booked.
TEST_P(ClosingBeside, AnInvoiceDeletedMeanwhileIsToldAndTheRestOfItsGroupIsBooked) {
    const Record other =
        storeInvoice("GOT", {{{invitem.amounts.tekst, QString("Vaganje")}, {invitem.amounts.iznbp, 4_d}}});
    DataSession session;
    ModelWithAPause cashier(session, invoiceSources());
    ASSERT_TRUE(cashier.dataRead(invhead, key()));
    // The delete holds the invoice when the closing comes along, so the closing waits and
    // afterwards finds the row gone.
    cashier.pausesHolding = true;
    cashier.pause = [&] { letTheClosingRun(); };
    ASSERT_TRUE(cashier.dataDelete(invhead, key())) << qPrintable(cashier.lastError());
    ASSERT_TRUE(closing->finish()) << closing->log();

    EXPECT_THAT(closing->reported("deleted"), ElementsAre(invoice[invhead.docrefnum].trimmed()));
    EXPECT_THAT(closing->reported("unbooked"), IsEmpty());
    const QList<Record> made = select(blgprom).rows(db());
    ASSERT_EQ(made.size(), 1);
    const QString number = other[invhead.docrefnum].trimmed();
    // The range begins and ends with the same number, because the other invoice is all that is
    // left of the group.
    EXPECT_EQ(made[0][blgprom.reasontxt], "Promet računa od " + number + " do " + number);
    const Record booked = select(invhead).where(equals(invhead.uq_id, other[invhead.uq_id])).first(db()).value();
    EXPECT_EQ(booked[invhead.blgdocrefnum], made[0][blgprom.docrefnum]);
    EXPECT_EQ(made[0][blgprom.amount], booked[invhead.totals.totalamount]);
}

// A delete that the closing overtakes after the delete has asked whether the invoice is booked: the invoice is either
// deleted before the closing holds it, and not booked, or booked and then kept.
TEST_P(ClosingBeside, ADeleteThatTheClosingOvertakesLeavesTheBookedInvoice) {
    DataSession session;
    ModelWithAPause cashier(session, invoiceSources());
    ASSERT_TRUE(cashier.dataRead(invhead, key()));
    // The pause comes before the invoice is held, so either side may win. The test therefore does
    // not ask for one outcome but for agreement: deleted and no voucher, or kept with one voucher
    // of 12.50.
    cashier.pause = [&] { letTheClosingRun(); };
    const bool deleted = cashier.dataDelete(invhead, key());
    ASSERT_TRUE(closing->finish()) << closing->log();

    const QList<Record> made = select(blgprom).rows(db());
    EXPECT_EQ(select(invhead).where(equals(invhead.uq_id, invoice[invhead.uq_id])).exists(db()), !deleted);
    EXPECT_EQ(made.size(), deleted ? 0 : 1);
    if (!deleted) {
        EXPECT_THAT(cashier.lastError(), Holds("Račun je proknjižen u blagajnički dokument"));
        EXPECT_EQ(made[0][blgprom.amount], 12.50_d);
    }
}

using ClosingEnded = BothEngines;
ON_BOTH_ENGINES(ClosingEnded);

// Each group of the closing is a step of its own: the server ending the stamp of the second group's voucher, that
// group is done again, or, ended at every try, told as not booked beside the first group's voucher, which stands, and
// left to the next closing, which gives it the number that it would have had. Where the connection goes as its stamp
// commits, before it is stored (0), the group's voucher is looked for on a new connection and, not found, the group is
// done again.
TEST_P(ClosingEnded, AGroupThatTheServerEndsIsDoneAgainAndOneThatNeverStandsIsToldBesideTheVouchersMade) {
    // The rest needs a server that ends statements, so the other engine is skipped before an
    // office is set up.
    if (!onServer())
        GTEST_SKIP() << "only a server ends a statement for another";
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";
    const auto line = [](Decimal net) {
        return QList<Record>{{{invitem.amounts.tekst, QString("Carinsko posredovanje")},
                              {invitem.amounts.iznbp, net},
                              {invitem.amounts.por_stopa, 25_d}}};
    };
    const QString made = "Napravljeni blagajnički dokumenti:\nUPL 1/2026, blagajna B001: 12,50 EUR";
    // 1 is a single failure that a repeat gets over, stepAttempts uses up all the tries, and 0
    // stands for one loss of the connection at the commit.
    for (const int ends : {1, stepAttempts, 0}) {
        SCOPED_TRACE(QString("ended %1 times").arg(ends).toStdString());
        // Each pass starts from empty tables, so the same numbers can be expected every time.
        deleteRows(db(), blgprom, Sql("1 = 1"));
        deleteRows(db(), invitem, Sql("1 = 1"));
        deleteRows(db(), invhead, Sql("1 = 1"));
        // Today's cash invoice of 12,50, and one of 5,00 booked yesterday and reversed today.
        const Record today = storeInvoice("GOT", line(10_d), {{invhead.doctime, QString("08:30:00")}});
        const Record yesterday = storeInvoice(
            "GOT", line(4_d), {{invhead.docdate, QDate(2026, 12, 29)}, {invhead.doctime, QString("16:00:00")}});
        // The invoice already has its own voucher, 9/2026, so the closing has just the reversal to
        // book: 4 + 25 % = 5,00, taken as -5,00.
        updateRows(db(), invhead,
                   {{invhead.blgdocrefnum, QString("9/2026")},
                    {invhead.blgdoctype, QString("UPL")},
                    {invhead.docisstor, true},
                    {invhead.stordocdate, QDate(2026, 12, 30)},
                    {invhead.stordoctime, QString("09:00:00")}},
                   equals(invhead.uq_id, yesterday[invhead.uq_id]));
        const auto stamps = [](const Record& invoice) {
            const Record head =
                select(invhead).where(equals(invhead.uq_id, invoice[invhead.uq_id])).first(db()).value();
            return QString("%1|%2").arg(head[invhead.blgdocrefnum].trimmed(), head[invhead.storblgdocrefnum].trimmed());
        };
        const auto vouchers = [] {
            QStringList stored;
            for (const Record& voucher : select(blgprom).orderBy(blgprom.uq_id).rows(db()))
                stored << voucher[blgprom.docrefnum] + " " + voucher[blgprom.amount].toString(2);
            return stored;
        };

        // Both the single failure and the lost connection end with two vouchers, and the operator
        // hears nothing of the repeat.
        if (ends <= 1) {
            script().expectMessage(made + "\nUPL 2/2026, blagajna B001: -5,00 EUR");
        } else {
            expectLoggedError("ended for another");
            script().expectMessage(made + "\n\nPromet ovih blagajni nije proknjižen:\nB001 EUR: Poslužitelj baze "
                                          "podataka prekinuo je posao jer su drugi korisnici u isto vrijeme radili s "
                                          "istim podacima. Ponovite ga.");
        }
        {
            // The condition watches the stamp of a reversal, which the second group alone writes,
            // so the first group goes through untouched. The block ends before the repeated
            // closing below, which is to run undisturbed.
            ServerEnds ending(db(), "invhead",
                              {.times = std::max(ends, 1),
                               .atCommit = ends == 0,
                               .condition = "NEW.storblgdocrefnum IS DISTINCT FROM OLD.storblgdocrefnum",
                               .closing = ends == 0});
            office.open("Zaključenje blagajne").press("cmddo");
            // Makes sure that the failures did happen as often as planned; without it a condition
            // that matches nothing would let the test pass.
            EXPECT_EQ(ending.ended(), std::max(ends, 1));
        }
        EXPECT_EQ(stamps(today), "1/2026|");
        if (ends <= 1) {
            EXPECT_THAT(vouchers(), ElementsAre("1/2026 12.50", "2/2026 -5.00"));
            EXPECT_EQ(stamps(yesterday), "9/2026|2/2026");
            continue;
        }
        EXPECT_THAT(vouchers(), ElementsAre("1/2026 12.50"));
        // The reversal has no stamp and its voucher was not kept, so the next closing finds it
        // again.
        EXPECT_EQ(stamps(yesterday), "9/2026|");
        // The number is 2/2026 although several tries failed before: they used up none.
        script().expectMessage("Napravljeni blagajnički dokumenti:\nUPL 2/2026, blagajna B001: -5,00 EUR");
        office.open("Zaključenje blagajne").press("cmddo");
        EXPECT_THAT(vouchers(), ElementsAre("1/2026 12.50", "2/2026 -5.00"));
        EXPECT_EQ(stamps(yesterday), "9/2026|2/2026");
    }
}

/// Vouchers around the period of 30 December from 08:00 to 12:00.
struct CashJournalOfADay : CashDesk {
    Record parameters{{"startdate", QDate(2026, 12, 30)},
                      {"starttime", QString("08:00:00")},
                      {"enddate", QDate(2026, 12, 30)},
                      {"endtime", QString("12:00:00")},
                      {"ouaccntcode", QString()}};

    CashJournalOfADay() {
        // The opening amounts are kept as XML in a column of the desk's row. ZG1 opens with 1000
        // and the vouchers without a unit with 50; ZG2 has no entry and so opens with 0.
        const std::vector<ColumnSpec> columns = bgnamnts.columnSpecs();
        updateRows(
            db(), blgsif,
            {{blgsif.bgnamnts,
              rowsToXml(columns,
                        {Record{{bgnamnts.ouaccntcode, "ZG1"}, {bgnamnts.cid_val, "EUR"}, {bgnamnts.amount, 1000_d}},
                         Record{{bgnamnts.ouaccntcode, ""}, {bgnamnts.cid_val, "EUR"}, {bgnamnts.amount, 50_d}}})}},
            equals(blgsif.sifra, "B001"));
        // The rows are numbered 1 to 8 in this order. 1 to 3 lie before the period, 5 exactly at
        // its start, 6 exactly at its end, and 3 has no type and an amount large enough to stand
        // out if it were counted.
        const struct {
            const char* unit;
            const char* type;
            QDate date;
            const char* time;
            Decimal amount;
        } stored[] = {
            {"ZG1", "UPL", {2026, 12, 28}, "10:00:00", 200}, {"ZG1", "ISP", {2026, 12, 29}, "10:00:00", 30},
            {"ZG1", "", {2026, 12, 29}, "11:00:00", 999},    {"ZG1", "UPL", {2026, 12, 30}, "09:00:00", 100},
            {"ZG1", "UPL", {2026, 12, 30}, "08:00:00", -40}, {"ZG1", "ISP", {2026, 12, 30}, "12:00:00", 25},
            {"ZG2", "UPL", {2026, 12, 30}, "09:30:00", 70},  {"", "UPL", {2026, 12, 30}, "09:40:00", 5},
        };
        int number = 0;
        for (const auto& each : stored)
            insertRow(db(), blgprom,
                      {{blgprom.ouaccntcode, each.unit},
                       {blgprom.doctype, each.type},
                       {blgprom.blgcode, "B001"},
                       {blgprom.cid_val, "EUR"},
                       {blgprom.kid_val, "EUR"},
                       {blgprom.docdate, each.date},
                       {blgprom.doctime, each.time},
                       {blgprom.amount, each.amount},
                       {blgprom.docrefnum, QString::number(++number)}});
    }

    /// "unit number in out opening" of each row.
    QStringList journal() const {
        QStringList shown;
        const CashJournalRow& r = cashJournalRow;
        for (const Record& row : cashJournal(parameters).rows.rows())
            shown << QString("%1 %2 %3 %4 %5")
                         .arg(row[r.ouaccntcode], row[r.docrefnum], row[r.iznupl].toString(2),
                              row[r.iznisp].toString(2), row[r.izndon].toString(2))
                         .trimmed();
        return shown;
    }
};

TEST_F(CashJournalOfADay, EachGroupOpensWithTheDesksOpeningAmountAndAllEarlierVouchers) {
    // 1000 + 200 - 30 for ZG1, whose voucher of no type counts for nothing; 50 for the vouchers without a unit.
    EXPECT_THAT(journal(), ElementsAre("8 5.00 0.00 50.00", "ZG1 5 -40.00 0.00 1170.00", "ZG1 4 100.00 0.00 0.00",
                                       "ZG2 7 70.00 0.00 0.00"));
    // The period now starts where the first one ended. The vouchers 5 and 4 have moved into the
    // opening, 1170 - 40 + 100 = 1230, and the voucher of 12:00:00 is the only row.
    parameters.set("ouaccntcode", QString("ZG1"));
    parameters.set("starttime", QString("12:00:00"));
    parameters.set("endtime", QString("13:00:00"));
    EXPECT_THAT(journal(), ElementsAre("ZG1 6 0.00 25.00 1230.00"));
}

TEST_F(CashJournalOfADay, ThePrintClosesEachGroupWithItsBalanceAndNamesADeskWhoseOpeningCannotBeRead) {
    // The XML breaks off in the middle of a tag. The broken desk is named in a message and in the
    // log, and the journal is printed all the same.
    insertRow(db(), blgsif, {{blgsif.sifra, "B002"}, {blgsif.naziv, "Devizna"}, {blgsif.bgnamnts, "<bgnamnts><row"}});
    parameters.set("ouaccntcode", QString("ZG1"));
    script().expectMessage("B002");
    expectLoggedError("bgnamnts");
    ASSERT_TRUE(
        printToFile({.formId = "BLGPROM", .factory = {"blgprom", "printer"}, .reportPara = parameters}, "journal.pdf"));
    // The balance is the opening with the period's vouchers: 1.170,00 - 40 + 100 = 1.230,00,
    // without the payment of 12:00:00.
    EXPECT_THAT(pdfText("journal.pdf"), AllOf(Holds("blagajna B001 Blagajna, valuta EUR · početno stanje 1.170,00"),
                                              Holds("Završno stanje EUR: 1.230,00")));
}

} // namespace
} // namespace vestar
