/*
 * Checks what is prepared for printing shipments: cost columns and totals per consignment, the
 * refusal to print a shipment that is not stored, and value lists per currency. Charges and values
 * travel as XML, which the helpers build from literal pairs and the functions under test unpack.
 * Cost tests pass `taxOf` to fix the tax rates, except the one that deletes a service and relies
 * on the look-ups.
 */
#include "app/printing/print_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "master/code_lists/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/print_data.h"
#include "shipments/shipment/tables.h"
#include "support/office.h"

namespace vestar {
namespace {

Decimal amount(const char* text) {
    return Decimal::parse(QString::fromLatin1(text)).value();
}

// Each pair becomes its own row, in the given order and with the code untrimmed, so repeated and
// padded codes reach the calculation as written.
QString chargesXml(const QList<std::pair<const char*, const char*>>& charges) {
    QList<Record> rows;
    for (const auto& [code, base] : charges)
        rows << Record{{pojpos_zobracun.sifra, code}, {pojpos_zobracun.iznbp, amount(base)}};
    return rowsToXml(pojpos_zobracun.columnSpecs(), rows);
}

/// Services "13", "5", "19-1" and "6" at 25 %, "6" half exempt; "19-2" untaxed.
ServiceTax taxOf(const QString& code) {
    if (code == "19-2")
        return {};
    // The comparison is exact: the padded " 6 " of the first test gets its 50 % exemption only if
    // the code arrives here trimmed. Any other code, such as "25", takes the full rate.
    return {.rate = 25, .exemption = code == "6" ? 50 : 0};
}

struct TransportCosts : testing::Test {
    Office office;
    const TransportCost& out = czbirptvdok1;
    const Record head{{zbpos_z.uq_id, qint64(7)}, {zbpos_z.datum_izrade, QDate(2026, 12, 28)}};
};

TEST_F(TransportCosts, ChargesOfOneCodeAddUpAndEachTotalCountsItsVariant) {
    const Record consignment{{pojpos_z.id_pojpos, "K-1"},
                             {pojpos_z.brutto, amount("120.5")},
                             {pojpos_z.obracun, chargesXml({{"13", "100.00"},
                                                            {"13", "50.00"},
                                                            {" 6 ", "200.00"},
                                                            {"19-1", "80.00"},
                                                            {"19-2", "40.00"},
                                                            {"5", "33.33"},
                                                            {"5", "33.33"},
                                                            {"99", "1000.00"}})}};
    // The second consignment has no charge field at all and must still yield a row.
    const QList<Record> rows = transportCosts(head, {consignment, Record{{pojpos_z.id_pojpos, "K-2"}}}, taxOf);
    ASSERT_EQ(rows.size(), 2);
    const Record& row = rows[0];
    EXPECT_EQ(row[out.id_pojpos], "K-1");
    EXPECT_EQ(row[out.brutto], amount("120.5"));
    EXPECT_EQ(row[out.datum_izrade], QDate(2026, 12, 28));

    const std::tuple<const Number&, const Number&, const char*, const char*> columns[] = {
        {out.izn_13, out.pdv_13, "150.00", "37.50"}, // 25.00 + 12.50
        {out.izn_6, out.pdv_6, "200.00", "25.00"},   // 200 x 25 % x (1 - 50 %)
        {out.izn_19_1, out.pdv_19_1, "80.00", "20.00"},
        {out.izn_19_2, out.pdv_19_2, "40.00", "0"},
        {out.izn_5, out.pdv_5, "66.66", "16.66"}, // 8.3325 rounded on each charge
        {out.izn_12, out.pdv_12, "0", "0"},
    };
    for (const auto& [base, vat, expectedBase, expectedVat] : columns) {
        EXPECT_EQ(row[base], amount(expectedBase)) << base.name.toStdString();
        EXPECT_EQ(row[vat], amount(expectedVat)) << vat.name.toStdString();
    }
    // Code "99" has no column and counts nowhere.
    EXPECT_EQ(row[out.sumizn_1], amount("496.66")); // 150 + 200 + 80 + 66.66
    // The variants differ only in code 19: the first total takes "19-1", the second "19-2"
    // instead, so 496.66 - 80 + 40 = 456.66.
    EXPECT_EQ(row[out.sumizn_2], amount("456.66")); // 150 + 200 + 40 + 66.66
    EXPECT_EQ(row[out.sumpdv_1], amount("99.16"));  // 37.50 + 25 + 20 + 16.66
    EXPECT_EQ(row[out.sumpdv_2], amount("79.16"));  // 37.50 + 25 + 0 + 16.66

    EXPECT_EQ(rows[1][out.sumizn_1], Decimal(0)); // no charges
}

TEST_F(TransportCosts, AnUnknownServiceIsPrintedWithoutTax) {
    // Must precede the call, which looks the service up while it runs because no tax function is
    // passed.
    deleteRows(db(), usluge, equals(usluge.sifra, "14"));
    const QList<Record> rows =
        transportCosts(head, {Record{{pojpos_z.obracun, chargesXml({{"14", "100.00"}})}}}); // the look-ups
    EXPECT_EQ(rows[0][out.izn_14], Decimal(100));
    EXPECT_EQ(rows[0][out.pdv_14], Decimal(0));
}

TEST_F(TransportCosts, AmountsBeyondSevenDigitsKeepTheirValue) {
    const QList<Record> rows =
        transportCosts(head, {Record{{pojpos_z.obracun, chargesXml({{"25", "9999999.99"}, {"25", "1.01"}})}}}, taxOf);
    EXPECT_EQ(rows[0][out.izn_25], Decimal(10000001));
    // Rounded per charge, 9999999.99 x 25 % = 2499999.9975 gives 2500000.00 and 1.01 x 25 % =
    // 0.2525 gives 0.25.
    EXPECT_EQ(rows[0][out.sumpdv_2], amount("2500000.25"));
}

TEST_F(TransportCosts, FiveHundredConsignmentsOfTwentyChargesAreQuick) {
    QList<std::pair<const char*, const char*>> charges;
    for (int i = 0; i < 20; ++i)
        charges << std::pair{i % 2 ? "13" : "19-2", "10.00"};
    // The XML is built once and the record repeated before the clock starts, so the time limit
    // covers `transportCosts` alone.
    const QList<Record> consignments(500, Record{{pojpos_z.obracun, chargesXml(charges)}});
    QElapsedTimer clock;
    clock.start();
    const QList<Record> rows = transportCosts(head, consignments, taxOf);
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(rows.size(), 500);
    // Each code has ten of the twenty charges: "13" gives 10 x 10.00 = 100 with tax 10 x 2.50 =
    // 25, and the untaxed "19-2" adds its 100 only to the second total.
    EXPECT_EQ(rows[499][out.izn_13], Decimal(100));
    EXPECT_EQ(rows[499][out.sumizn_1], Decimal(100));
    EXPECT_EQ(rows[499][out.sumizn_2], Decimal(200));
    EXPECT_EQ(rows[499][out.sumpdv_2], Decimal(25));
}

TEST_F(TransportCosts, AShipmentThatCannotBeFoundIsNotPrinted) {
    const Component printer = ComponentRef{"zbposrcv", "printer", "factory"}.create();
    ASSERT_TRUE(printer);
    PrintJob job{.objId = {{"uq_id", qint64(424242)}}, .idObr = "ZBIRPTVDOK"};
    try {
        // The cast to a reference throws if the component is of another type, and the failure
        // below is reached only if rendering returns normally.
        dynamic_cast<PrintController&>(*printer).render(job);
        ADD_FAILURE() << "printed";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Dokument za ispis nije pronađen.");
    }
}

QString valuesXml(const QList<std::pair<const char*, const char*>>& values) {
    QList<Record> rows;
    for (const auto& [value, currency] : values)
        rows << Record{{pojpos_zfakvripos.fakvri, amount(value)}, {pojpos_zfakvripos.cid_val, currency}};
    return rowsToXml(pojpos_zfakvripos.columnSpecs(), rows);
}

TEST(ValuesPerCurrency, PrintOneLineForEachAmountThatIsNotZero) {
    EXPECT_EQ(valuesForPrint(""), "");
    // Amounts are right-aligned to twelve characters. The zero of HRK is printed but gets no \r,
    // so USD follows on the same line, and the 5 without a currency is left out.
    EXPECT_EQ(valuesForPrint(valuesXml({{"1234.50", "EUR"}, {"0", "HRK"}, {"10", "USD"}, {"5", ""}})),
              "    1.234,50  EUR\r        0,00  HRK       10,00  USD\r");
    // Wider than the picture: printed whole.
    EXPECT_EQ(valuesForPrint(valuesXml({{"1234567890.12", "EUR"}})), "1.234.567.890,12  EUR\r");
}

TEST(ValuesPerCurrency, AreAddedByCurrencyInTheFirstListsOrder) {
    // Reads the XML back, so that the checks depend on amounts, currencies and row order, not on
    // the layout of the text.
    const auto read = [](const QString& xml) {
        QStringList values;
        for (const Record& row : rowsFromXml(xml, pojpos_zfakvripos))
            values << row[pojpos_zfakvripos.fakvri].toString(2) + " " + row[pojpos_zfakvripos.cid_val];
        return values;
    };
    // EUR is in both lists and becomes 100 + 50 = 150 at its place in the first; USD is only in
    // the second and follows.
    const QString sum = sumOfValues(valuesXml({{"100", "EUR"}}), valuesXml({{"50", "EUR"}, {"20", "USD"}}));
    EXPECT_EQ(read(sum), (QStringList{"150.00 EUR", "20.00 USD"}));
    EXPECT_FALSE(sum.contains('\n'));
    EXPECT_TRUE(sum.contains("windows-1250", Qt::CaseInsensitive));
    EXPECT_EQ(read(sumOfValues("", valuesXml({{"20", "USD"}}))), (QStringList{"20.00 USD"}));
}

} // namespace
} // namespace vestar
