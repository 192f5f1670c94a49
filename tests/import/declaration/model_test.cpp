/*
 * Exercises the import declaration model from a blank declaration through currency conversion,
 * cost spreading and taxation to saving, status writes and deletion. The fixture opens one editing
 * model on its own session and keeps cursors on its header and item tables; tests write cells
 * through those cursors, call the model, and then read either the same cursors or the rows in the
 * database. Item calculations work on the item the cursor stands on, so the order of dataAdd,
 * assign and moveFirst or moveNext decides which item a step touches. Expected messages and logged
 * errors are announced before the call that raises them.
 */
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "import/declaration/declarations.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "tariff/national/customs_rates.h"
#include "tariff/national/tables.h"

namespace vestar {
namespace {

using testing::ElementsAre;

// Member order matters: model is built from session, and head and item are references obtained
// from model, so session and model must stay declared above them.
struct ImportDeclarationData : ImportDeclarations {
    DataSession session;
    ImportDeclarationModel model{session, importDeclarationSources(DeclarationReader::Editor)};
    Cursor& head = model.cursor(aisgdhead);
    Cursor& item = model.cursor(aisgditem);

    // The rate list is emptied before each test so that it holds just the rates the test adds; "1
    // = 1" is a condition that every row meets.
    ImportDeclarationData() { deleteRows(db(), cartecaji, "1 = 1"); }

    // The bounds are moments and not days, so startOfDay() as the end means midnight at the
    // beginning of the last day.
    static void addRate(const QString& currency, const QDateTime& from, const QDateTime& to, Decimal rate) {
        insertRow(
            db(), cartecaji,
            {{cartecaji.cid_val, currency}, {cartecaji.vsdt, from}, {cartecaji.vedt, to}, {cartecaji.stecaj, rate}});
    }

    /// The stored declaration of this LRN.
    static Record stored(const QString& lrn) {
        return select(aisgdhead).where(equals(aisgdhead.locrefnum, lrn)).first(db()).value();
    }

    /// "measure|tax|base|rate|amount" of each of the current item's tax rows, from its grid and from its memo.
    QStringList taxes() const {
        const auto& t = aisgditemtaxcalcdata;
        QStringList grid, memo;
        // An entry reads taxtype|taxbase|taxamount, for example "A00|1000|37".
        for (const Record& row : model.cursor(t).rows())
            grid << QStringList{row[t.taxtype], row[t.taxbase].toString(), row[t.taxamount].toString()}.join('|');
        for (const Record& row : rowsFromXml(item[aisgditem.taxcalcdata], t))
            memo << QStringList{row[t.taxtype], row[t.taxbase].toString(), row[t.taxamount].toString()}.join('|');
        // The tax rows are held twice, in the grid and as XML in the item's memo, so each call of
        // taxes() also proves that the two were kept in step. The caller has to move to the item
        // it means first.
        EXPECT_EQ(grid, memo);
        return grid;
    }
};

TEST_F(ImportDeclarationData, NewDeclarationIsTheFirmsOfTodayInNationalCurrency) {
    // The declaration takes its date from the clock, so the clock is set before dataAdd().
    setNow(QDateTime(QDate(2026, 12, 28), QTime(8, 0)));
    ASSERT_TRUE(model.dataAdd());
    const auto& h = aisgdhead;
    EXPECT_EQ(head[h.typeofdecl1], "IM");
    EXPECT_EQ(head[h.typeofdecl2], "A");
    EXPECT_EQ(head[h.decldate], QDate(2026, 12, 28));
    EXPECT_EQ(head[h.principal.name], app().company.naziv);
    EXPECT_EQ(head[h.principal.tin], "HR" + app().company.oib);
    EXPECT_EQ(head[h.principal.type], "SL");
    EXPECT_EQ(head[h.gdssbmtcode], "1");
    EXPECT_EQ(head[h.brdtransmode], "3");
    EXPECT_EQ(head[h.placeloadcode], ".");
    EXPECT_EQ(head[h.locrefnum], "");

    const Cursor& costs = model.cursor(aisgdheadspecmentval);
    ASSERT_EQ(costs.count(), 1);
    const ValueMentionsLayout& v = aisgdheadspecmentval;
    EXPECT_EQ(costs[v.currency(0)], "HRK");  // cv002curr
    EXPECT_EQ(costs[v.currency(19)], "HRK"); // pv001curr
    EXPECT_EQ(costs[v.vpip1curr], "HRK");
    EXPECT_EQ(costs[v.currency(20)], "HRK"); // cvxt1curr
    EXPECT_EQ(costs[v.currency(22)], "HRK"); // cvxt3curr

    // Adding a declaration also adds its first item and first invoice line, both numbered 1.
    ASSERT_EQ(item.count(), 1);
    EXPECT_EQ(item[aisgditem.itemnum], "1");
    const Cursor& lines = model.cursor(aisinvitem);
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines[aisinvitem.itemnum], "1");
    EXPECT_EQ(lines[aisinvitem.ctyorigcode], "");

    // A line takes the header's origin at the moment it is added: the first one stayed blank
    // because the header had none yet, and this one gets CN.
    head.set(h.ctyorigcode, "CN");
    ASSERT_TRUE(model.dataAdd(aisinvitem));
    EXPECT_EQ(lines[aisinvitem.ctyorigcode], "CN");
}

TEST_F(ImportDeclarationData, OnlyASaveThatSucceedsTakesAnLrnAndItsStamps) {
    const QDateTime first(QDate(2026, 12, 28), QTime(9, 30));
    setNow(first);
    app().lrnPref = "5";
    model.dataAdd();
    // The trigger refuses the item rows alone, so part of the declaration cannot be stored and the
    // save has to fail as a whole.
    db().execute(Sql("CREATE TRIGGER refuse BEFORE INSERT ON aisgditem BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    EXPECT_FALSE(model.dataSave());
    EXPECT_EQ(head[aisgdhead.locrefnum], "");

    db().execute(Sql("DROP TRIGGER refuse"));
    ASSERT_TRUE(model.dataSave());
    const QString lrn = head[aisgdhead.locrefnum];
    EXPECT_EQ(lrn.size(), 22);
    // The parts are the firm's oib, the year 26, lrnPref padded to 05 and a counter of seven
    // digits: 11 + 2 + 2 + 7 = 22 characters.
    EXPECT_EQ(lrn, app().company.oib + "2605" + "0000001"); // the failed save drew no number

    // A later save by another operator must keep the LRN, the creator and the creation time of the
    // first one.
    setNow(first.addDays(1));
    app().user.oper_id = "2";
    head.set(aisgdhead.declplace, "Sesvete");
    ASSERT_TRUE(model.dataSave());
    const Record saved = stored(lrn);
    EXPECT_EQ(saved[aisgdhead.crusr], "1");
    EXPECT_EQ(saved[aisgdhead.crtstamp], first);
    EXPECT_EQ(saved[aisgdhead.locrefnum], lrn);
}

TEST_F(ImportDeclarationData, WithoutAnLrnNothingIsSavedAndTheOperatorIsTold) {
    // The LRN begins with the oib, so none can be made without it.
    app().company.oib.clear();
    expectLoggedError("LRN");
    model.dataAdd();
    // Marked as changed so that the last check can tell that a failed save leaves the flag
    // standing.
    model.setUpdatedStatus(true);
    EXPECT_FALSE(model.dataSave());
    EXPECT_THAT(model.lastError(), Holds("nije snimljena"));
    EXPECT_FALSE(select(aisgdhead).exists(db()));
    EXPECT_TRUE(model.isUpdated());
}

TEST_F(ImportDeclarationData, StatusesAreWrittenByObjectIdAndAFailureReachesTheSender) {
    model.dataAdd();
    ASSERT_TRUE(model.dataSave());
    const QString lrn = head[aisgdhead.locrefnum];
    const Record key = model.getObjId();

    // This second model has its own session and never reads the declaration: the key from
    // getObjId() is all it gets to find the row.
    DataSession elsewhere;
    ImportDeclarationModel data{elsewhere, importDeclarationSources(DeclarationReader::Data)};
    const auto status = [&](const QString& name, const QString& value, const Record& of) {
        return data.writeStatus(StatusParam{name, value, of}.toRecord());
    };
    // Status names are matched whatever their case, and CUSTSTAT, LOGSTAT and FINSTAT stand for
    // the columns custstatcode, logstatcode and finstatcode.
    EXPECT_TRUE(status("MOVREFNUM", "26HR030007000001A1", key));
    EXPECT_TRUE(status("custstat", "ACC", key));
    // This call reports success, yet logstatcode is still blank when the row is read back.
    EXPECT_TRUE(status("LOGSTAT", "X", key));
    Record saved = stored(lrn);
    EXPECT_EQ(saved[aisgdhead.movrefnum], "26HR030007000001A1");
    EXPECT_EQ(saved[aisgdhead.custstatcode], "ACC");
    EXPECT_EQ(saved[aisgdhead.logstatcode], "");
    // Customs' writes are no change of the operator's.
    EXPECT_EQ(saved[aisgdhead.docversion], head[aisgdhead.docversion]);

    expectLoggedError("nije pronađena");
    // No declaration has this key, and a write that finds no row counts as a failure just like the
    // one the trigger refuses below.
    EXPECT_FALSE(status("FINSTAT", "inv", {{"uq_id", 99999}}));
    db().execute(Sql("CREATE TRIGGER refuse BEFORE UPDATE ON aisgdhead BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    EXPECT_FALSE(status("FINSTAT", "inv", key));
    EXPECT_EQ(stored(lrn)[aisgdhead.finstatcode], "");
}

TEST_F(ImportDeclarationData, ADeclarationGoesWithItsItemsAndInvoiceLines) {
    model.dataAdd();
    // The first dataAdd() already brought one item, so this makes two.
    model.dataAdd(aisgditem);
    ASSERT_TRUE(model.dataSave());
    // Without this check, the empty table after the deletion could also mean that the items were
    // never stored.
    ASSERT_EQ(select(aisgditem).rows(db()).size(), 2);
    ASSERT_TRUE(model.dataDelete(aisgdhead, model.getObjId()));
    EXPECT_FALSE(select(aisgdhead).exists(db()));
    EXPECT_FALSE(select(aisgditem).exists(db()));
    EXPECT_FALSE(select(aisinvitem).exists(db()));
}

TEST_F(ImportDeclarationData, TheRateOfADayIsTheListThatStartedLast) {
    const QDate march(2026, 3, 1);
    addRate("USD", QDate(2026, 2, 1).startOfDay(), QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)), 6.5_d);
    addRate("USD", march.startOfDay(), QDate(2026, 3, 31).startOfDay(), 6.6_d);
    // Starts at 00:01 on the day the 6.6 rate starts at 00:00, so at midnight 6.6 alone is valid
    // and at noon both are.
    addRate("USD", QDateTime(march, QTime(0, 0)).addSecs(60), QDate(2026, 3, 31).startOfDay(), 6.7_d);
    addRate("GBP", QDate(2026, 1, 1).startOfDay(), QDate(2026, 1, 31).startOfDay(), 8.8_d);
    // The closing second of a list still belongs to it. GBP ran out in January and gives no rate
    // instead of its last one, HRK is 1 without any row, and a blank currency has no rate.
    const std::tuple<QString, QDateTime, std::optional<Decimal>> cases[] = {
        {"USD", march.startOfDay(), 6.6_d},
        {"USD", QDateTime(march, QTime(12, 0)), 6.7_d}, // both valid: the later start
        {"USD", QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)), 6.5_d},
        {"GBP", march.startOfDay(), std::nullopt},
        {"HRK", march.startOfDay(), 1},
        {"", march.startOfDay(), std::nullopt},
    };
    for (const auto& [currency, moment, rate] : cases)
        EXPECT_EQ(customsRate(currency, moment), rate)
            << currency.toStdString() << ' ' << moment.toString().toStdString();
}

TEST_F(ImportDeclarationData, AmountsComeIntoNationalCurrencyRoundedOnlyWhenConverted) {
    model.dataAdd();
    head.set(aisgdhead.datatrancurr, "EUR");
    head.set(aisgdhead.exchgrate, 7.5_d);
    const QDate day(2026, 3, 10);
    // EUR now has two rates, 7.5 in the header and 7.6 in the list, so 100 EUR giving 750 and not
    // 760 shows which one is used.
    addRate("EUR", QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 31).startOfDay(), 7.6_d);
    addRate("USD", QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 31).startOfDay(), 6.12345678_d);
    // The product is rounded to two decimals, not its factors: 100.005 * 6.12345678 = 612.3763
    // gives 612.38, while an amount rounded to 100.01 beforehand would give 612.41. Amounts in HRK
    // or without a currency keep their third decimal.
    const std::tuple<Decimal, QString, Decimal> cases[] = {
        {10.005_d, "HRK", 10.005_d},  {10.005_d, "", 10.005_d}, {100, "EUR", 750}, // the header's rate, not the day's
        {0.003_d, "EUR", 0.02_d},                                                  // 0.0225
        {100.005_d, "USD", 612.38_d},
    };
    for (const auto& [amount, currency, national] : cases) {
        const ImportDeclarationModel::CalculationScope operation(model);
        EXPECT_EQ(model.calcValHrk(amount, currency, day), national) << currency.toStdString();
    }

    // Told once for the whole operation, and not for nothing.
    script().expectMessage("Nema carinskog tečaja za valutu GBP na dan 10.03.2026.");
    {
        const ImportDeclarationModel::CalculationScope operation(model);
        // A missing rate makes the value 0. "gbp" counts as the same currency and brings no second
        // message, and a zero amount needs no rate, so CHF passes silently.
        EXPECT_EQ(model.calcValHrk(40, "GBP", day), 0);
        EXPECT_EQ(model.calcValHrk(50, "gbp", day), 0);
        EXPECT_EQ(model.calcValHrk(0, "CHF", day), 0);
    }
    script().finish();
    script().expectMessage("Deklaracija nema datum pa nema carinskog tečaja za valutu USD.");
    // A null date has its own message, which also comes when no CalculationScope is open.
    EXPECT_EQ(model.calcValHrk(40, "USD", {}), 0);
}

TEST_F(ImportDeclarationData, CustomsAndStatisticalValueFollowTheGoodsAndTheirCosts) {
    model.dataAdd();
    head.set(aisgdhead.exchgrate, 7.5_d);
    const CostAmounts& c = aisgditem.costs;
    struct Case {
        Decimal goods;
        Record costs;
        Decimal customs, statistical;
    };
    // In the first case 1000 * 7.5 = 7500; 300 is added, 50 and the 20 of type CV021 are taken
    // off, giving 7730, and the statistical value is 7730 + 10 - 40 = 7700. Type CV025 adds its
    // amount, a blank type leaves it out, and vpip1 counts in the statistical value alone. Halves
    // round away from zero on both sides.
    const Case cases[] = {
        {1000,
         {{c.of("cv010"), 300},
          {c.of("cv018"), 50},
          {c.cvxt1type, "CV021"},
          {c.of("cvxt1"), 20},
          {c.of("sv002"), 10},
          {c.of("sv001"), 40}},
         7730,
         7700},
        {100, {{c.of("cv002"), 10}, {c.cvxt2type, "CV025"}, {c.of("cvxt2"), 15}}, 775, 775},
        {100, {{c.cvxt3type, ""}, {c.of("cvxt3"), 99}, {aisgditem.vpip1, 5}, {c.of("pv001"), 60}}, 750, 755},
        {0.07_d, {}, 0.53_d, 0.53_d}, // 0.525
        {-0.07_d, {}, -0.53_d, -0.53_d},
    };
    for (const Case& values : cases) {
        // Starting from a blank row keeps the costs of one case out of the next.
        item.assign(Record(aisgditem.blankRow()).merge(values.costs).set(aisgditem.goodsvalue, values.goods));
        model.setItemValues();
        EXPECT_EQ(item[aisgditem.custvalue], values.customs) << values.goods.toString().toStdString();
        EXPECT_EQ(item[aisgditem.statvalue], values.statistical) << values.goods.toString().toStdString();
    }
}

TEST_F(ImportDeclarationData, EachItemIsTaxedWithItsOwnDocumentsAndTheErrorsAreToldOnce) {
    addRate("EUR", QDate(2022, 3, 1).startOfDay(), QDate(2022, 3, 31).startOfDay(), 7.5_d);
    model.dataAdd();
    head.set(aisgdhead.decldate, QDate(2022, 3, 31));
    head.set(aisgdhead.ctydispexpcode, "CN");
    const auto& i = aisgditem;
    // The first two items hold the same goods and only the first gets D008, so any difference in
    // their taxes comes from that document.
    const Record screws = Record()
                              .set(i.commodcode, "7318159590")
                              .set(i.ctyorigcode, "CN")
                              .set(i.preferential, "100")
                              .set(i.reqproc, "40")
                              .set(i.prevproc, "00")
                              .set(i.euaddcode, "A924")
                              .set(i.grossmass, 120)
                              .set(i.nettomass, 100)
                              .set(i.custvalue, 1000);
    item.assign(screws);
    // The first item is still the current one here, so the document becomes its own; after the
    // next dataAdd() it would go elsewhere.
    model.cursor(aisgditemproddoccert).first();
    model.cursor(aisgditemproddoccert).set(aisgditemproddoccert.doctype, "D008");
    // Rows of an earlier calculation go.
    model.cursor(aisgditemtaxcalcdata).append({{aisgditemtaxcalcdata.taxtype, "A00"}});
    model.dataAdd(aisgditem);
    item.assign(screws);
    model.dataAdd(aisgditem);
    // This item has no additional code, which is what the expected message is about. It also stays
    // current for taxCalcParameters().
    item.assign(Record(screws).set(i.commodcode, "1806310000").set(i.ctyorigcode, "US").set(i.euaddcode, ""));

    const DutyItem parameters = model.taxCalcParameters();
    // reqproc 40 and prevproc 00 joined together.
    EXPECT_EQ(parameters.euProcCode, "4000");
    EXPECT_EQ(parameters.currency, "HRK");
    EXPECT_TRUE(parameters.certificates.isEmpty());

    script().expectMessage("nedostaje dodatna oznaka");
    {
        const ImportDeclarationModel::CalculationScope operation(model);
        // The position is tested after the calculation, so the last item is taxed too and
        // moveNext() is not called on it.
        for (model.moveFirst(aisgditem); item.hasRow(); model.moveNext(aisgditem)) {
            model.calculateTaxes();
            if (item.position() == item.count() - 1)
                break;
        }
    }
    script().finish();

    model.moveFirst(aisgditem);
    // B00 is charged on the value plus the other two taxes: 1000 + 37 + 221 = 1258, and 25% of
    // that is 314.5. Without D008, A30 is 865, the base 1902 and B00 475.5. The A00 row planted
    // earlier would show here as a fourth entry.
    EXPECT_THAT(taxes(), ElementsAre("A00|1000|37", "A30|1000|221", "B00|1258|314.5"));
    model.moveNext(aisgditem);
    EXPECT_THAT(taxes(), ElementsAre("A00|1000|37", "A30|1000|865", "B00|1902|475.5"));
    ASSERT_TRUE(model.dataSave());
    // Reading the declaration again shows that the tax rows were stored with their item and not
    // just held in the cursors.
    model.dataRead(aisgdhead, model.getObjId());
    model.moveFirst(aisgditem);
    EXPECT_THAT(taxes(), ElementsAre("A00|1000|37", "A30|1000|221", "B00|1258|314.5"));
}

TEST_F(ImportDeclarationData, HeaderCostsAreSpreadOverTheItemsAndTheirValuesFollow) {
    addRate("USD", QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 31).startOfDay(), 6.5_d);
    model.dataAdd();
    head.set(aisgdhead.decldate, QDate(2026, 3, 10));
    head.set(aisgdhead.datatrancurr, "EUR");
    head.set(aisgdhead.exchgrate, 7.5_d);
    const auto& i = aisgditem;
    item.assign({{i.goodsvalue, 100}, {i.nettomass, 10}, {i.commodcode, "8471300000"}});
    model.dataAdd(aisgditem);
    // The zero mass tests the minimum share, and the 77 tests that spreading overwrites an amount
    // the item already had.
    item.assign({{i.goodsvalue, 300}, {i.nettomass, 0}, {i.commodcode, "8471300000"}, {i.costs.of("cv003"), 77}});
    const ValueMentionsLayout& v = aisgdheadspecmentval;
    Cursor& costs = model.cursor(aisgdheadspecmentval);
    costs.assign({
        {v.costs.of("cv010"), 120}, // HRK, by net mass
        {v.costs.of("cv002"), 40},  // 300 at the header's rate
        {v.currency(0), "EUR"},
        {v.costs.of("cvxt1"), 10}, // 65 at the day's rate
        {v.currency(20), "USD"},
        {v.costs.cvxt1type, "CV025"},
    });

    // The items need the header's CV025 before their values are worked out, since an amount with a
    // blank type is left out of the customs value.
    model.setItemVal("CVXT1TYPE");
    model.raspVal("_ALL_");
    // Hides the fixture's cursor of the same name and looks the row up at each call, so the checks
    // after a recalculation see the new values.
    const auto item = [&](int position) { return model.cursor(aisgditem).at(position); };
    // 118 in proportion and the minimum of 1 to each, an item without mass too
    EXPECT_EQ(item(0)[i.costs.of("cv010")], 119);
    EXPECT_EQ(item(1)[i.costs.of("cv010")], 1);
    // 74.5 and 223.5 round to 75 and 224, and the largest gives back the unit too many
    EXPECT_EQ(item(0)[i.costs.of("cv002")], 76);
    // With the minimum of 1 included, the shares are 75 + 1 = 76 and 224 + 1 - 1 = 224, which add
    // up to the 300 again.
    EXPECT_EQ(item(1)[i.costs.of("cv002")], 224);
    // 10 USD at 6.5 is 65; the whole amount must arrive, however it is split.
    EXPECT_EQ(item(0)[i.costs.of("cvxt1")] + item(1)[i.costs.of("cvxt1")], 65);
    EXPECT_EQ(item(1)[i.costs.of("cv003")], 0); // the header has none
    // 750 is the goods value of 100 at the header's rate of 7.5, and 2250 below is 300 at the same
    // rate.
    EXPECT_EQ(item(0)[i.custvalue], 750 + 119 + 76 + item(0)[i.costs.of("cvxt1")]);
    EXPECT_EQ(item(1)[i.custvalue], 2250 + 1 + 224 + item(1)[i.costs.of("cvxt1")]);

    model.adjSumValues();
    EXPECT_EQ(head[aisgdhead.totalnumitems], 2);
    // The goods values are added up as entered, 100 + 300, without conversion.
    EXPECT_EQ(head[aisgdhead.totalgoodsvalue], 400);
    EXPECT_EQ(item(1)[i.itemnum], "2");

    // Costs that no item can carry are told, each once, and leave no share.
    for (int position = 0; position < 2; ++position)
        model.cursor(aisgditem).assignAt(position, {{i.nettomass, 0}});
    costs.set(v.costs.of("cv011"), -5);
    // Both costs are reported in one message, a line for each.
    script().expectMessage("Trošak CV010 nije raspodijeljen po imenovanjima: imenovanja nemaju neto masu.\n"
                           "Trošak CV011 nije raspodijeljen po imenovanjima: iznos je negativan.");
    model.raspVal("_ALL_");
    // The 119 of the first spreading must not survive.
    EXPECT_EQ(item(0)[i.costs.of("cv010")], 0);
    EXPECT_EQ(item(0)[i.costs.of("cv011")], 0);
}

} // namespace
} // namespace vestar
