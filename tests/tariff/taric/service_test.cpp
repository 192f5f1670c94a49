/*
 * Asks for measures, duty texts, code checks and control results, and compares the answers with
 * what the loaded TARIC rows must give. Measure lookup and duty texts run through a table reader
 * made for the occasion, whereas the other questions go to the service, which keeps its answers.
 * Tests therefore add rows before the first question that needs them.
 */
#include "platform/files/files.h"
#include "tariff/taric/service/taric_service.h"
#include "tariff/taric/taric_office.h"

namespace vestar {
namespace {

using testing::ElementsAre;

struct TaricQuestions : TaricOffice {
    // The base class is built first, so the service is fetched with the TARIC rows already in
    // place.
    TaricService& taric = *taricService();

    static QString found(const MeasureQuery& query) {
        CachedTaricReader tables;
        QStringList measures;
        for (const Measure& measure : getMeasures(tables, query))
            measures << measure.type() + '@' + measure.area();
        return measures.join(' ');
    }

    ControlGroup group(const QString& key, const ControlledItem& item) {
        const QList<ControlGroup> groups = taric.getControlMeasureCheckResult(item);
        const auto found = std::ranges::find(groups, key, &ControlGroup::key);
        // A key without a group gives a default one with an empty key, which is how the tests tell
        // no group from a failed one.
        return found == groups.end() ? ControlGroup() : *found;
    }
};

TEST_F(TaricQuestions, DutyExpressionsAreReadAndWorded) {
    // Blanks and the empty part between the semicolons are skipped, the later of two amounts wins,
    // and the X part is ignored. The amount stays as written; `dtyAmt` turns it into a number as
    // far as it can be read as one.
    EXPECT_EQ(getMeaComp("D01 : A0E-10 ;; D04:A1:A3.2x:VEUR:MDTN:X9:"),
              (MeasureComponents{{"01", "0E-10"}, {"04", "3.2x", "EUR", "DTN"}}));
    const std::pair<const char*, Decimal> amounts[] = {{"0E-10", 0}, {"3.2x", 3.2_d}, {"-.5", -0.5_d}, {"x", 0}};
    for (const auto& [text, amount] : amounts)
        EXPECT_EQ(MeasureComponent{.amountText = text}.dtyAmt(), amount) << text;

    // Missing parts still leave their blanks, hence the trailing ones, and the unknown unit XXX is
    // left out.
    const std::pair<const char*, const char*> texts[] = {{"D01:A160.000", "160 %   "},
                                                         {"D01:A0E-10", "0 %   "},
                                                         {"D01:A82.700:VEUR:MDTN:QE", "82.7 EUR 100 kg/net eda "},
                                                         {"D01:A82.700:VEUR:MDTN", "82.7 EUR 100 kg "},
                                                         {"D01:A40;D17:A2.0:VEUR:MXXX", "40 %   MAX 2 EUR  "}};
    for (const bool padded : {false, true}) {
        if (padded)
            padQualifiers();
        // A new reader for each round, as one that had cached the units before they were padded
        // would prove nothing.
        CachedTaricReader tables;
        for (const auto& [stored, shown] : texts)
            EXPECT_EQ(getMeaCompTxt(tables, getMeaComp(stored)), shown) << stored << (padded ? " padded" : "");
    }
}

TEST_F(TaricQuestions, MeasuresFollowCodeOriginAndDirection) {
    using enum GoodsFlow;
    // Codes below 731815 inherit this measure, in both directions, but the heading 7318 above it
    // does not. A query without a direction returns import and export types together.
    addMeasure("7318150000", "1011", "999");
    const std::pair<MeasureQuery, const char*> cases[] = {
        {{"7318159590", "CN", Import}, "305@1011 103@1011 999@1011 552@CN 552@CN"},
        {{"7318159590", "CN", Export}, "478@1011 999@1011"},
        {{"7318000000", "PK"}, "305@1011 103@1011 478@1011 142@2020"},
        {{"7318000000", "IN"}, "305@1011 103@1011 478@1011"},                       // left out of the group
        {{"7318159590", "XK", Import}, "305@1011 103@1011 999@1011 142@2020"},      // in no group
        {{"0702000000", "", Import}, "305@1011 103@1011 415@1011 142@2020 142@RS"}, // no origin
        {{.meaCode = "674", .addCodTyp = "7", .addCod = "001"}, "674@1011 674@2020"},
        {{"", "CN"}, ""}};
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(found(query), expected);
}

TEST_F(TaricQuestions, AnswersAreGivenAgainWithoutTheDatabase) {
    // A code is accepted with blanks around it or with eight digits, and the heading 7318 passes
    // too, but `getTarTxt` gives no text for eight digits.
    const auto ask = [&] {
        for (const char* code : {"7318159590", " 73181595 ", "07020000", "7318"})
            EXPECT_TRUE(taric.isValidCommodCode(code)) << code;
        for (const char* code : {"", "7318159599", "731815959", "0702", "73189999"})
            EXPECT_FALSE(taric.isValidCommodCode(code)) << code;

        const std::tuple<const char*, const char*, bool> claims[] = {
            {"US", "100", true}, {"US", "", false},    {"PK", "200", true}, {"IN", "200", false},
            {"RS", "300", true}, {"PK", "300", false}, {"RS", "200", false}};
        for (const auto& [origin, preference, isBacked] : claims)
            EXPECT_EQ(taric.hasApplyAbleImportTariffMeasure("0702000000", origin, preference), isBacked)
                << origin << preference;

        EXPECT_THAT(taric.getTarTxt("1806329000").split('\r'),
                    ElementsAre(Holds("Čokolada"), Holds("u blokovima"), "- - nepunjeni", "- - - ostali"));
        EXPECT_EQ(taric.getTarTxt("18063290"), "");
        EXPECT_FALSE(group("415", {"0702000000", "RS"}).isSatisfied());
    };
    ask();
    // The second round finds these tables gone, so it can answer only from what the first one left
    // in memory.
    for (const char* table : {"taric_nom", "taric_mea", "taric_mea_typ", "taric_geo_zon_cmp", "taric_mea_act"})
        dropTable(table);
    ask();

    // This code was not asked before, so it does need the table. Returning false here would call
    // valid goods unknown.
    expectLoggedError("taric_nom");
    EXPECT_THROW(taric.isValidCommodCode("84713000"), Error) << "a failed read is no unknown code";
}

TEST_F(TaricQuestions, ControlMeasureFailsUntilTheItemHasItsDocumentOrCode) {
    ControlledItem tomatoes{"0702000000", "RS"};
    // Each document in `missingCert` ends with a semicolon and is an alternative: N002 alone
    // satisfies the measure below. The outcome comes from the condition numbered 3, whose action
    // refuses.
    const ConditionOutcome refused = group("415", tomatoes).results.at(0).cond.at(0);
    EXPECT_EQ(std::tie(refused.passed, refused.missingCert, refused.actionCode, refused.sequenceNumber),
              std::tuple(false, "N851;N002;", "09", "3"));
    EXPECT_EQ(refused.actionDesc, "Uvoz ili izvoz nije dopušten nakon nadzora");
    tomatoes.cert = {"N380", "N002"};
    EXPECT_TRUE(group("415", tomatoes).isSatisfied());
    EXPECT_EQ(group("142", tomatoes).key, "") << "preference 100 does not select it";

    ControlledItem vodka{"2208601100", "US"};
    EXPECT_FALSE(group("Q", vodka).isSatisfied());
    EXPECT_EQ(group("Q", vodka).results.at(1).missingCode, "T102;");
    vodka.addCodes = {"", "T102"};
    EXPECT_TRUE(group("Q", vodka).isSatisfied());

    // Three ways a condition can go: N990 is present but its action refuses, N990 meets B while R
    // stays open, and a condition that names no document makes no group at all.
    addMeasure("8471000000", "1011", "410", conditions({"B 1 N990 08"}));                // a blocking action
    addMeasure("8471000000", "1011", "415", conditions({"B 1 N990 29", "R 1 N990 29"})); // no document can meet R
    addMeasure("8471000000", "1011", "277", conditions({"B 1 - 09"}));
    const ControlledItem laptop{.gdNomeCode = "8471300000", .ctyOrigCode = "US", .cert = {"N990"}};
    EXPECT_FALSE(group("410", laptop).results.at(0).passed);
    EXPECT_FALSE(group("415", laptop).results.at(0).passed);
    EXPECT_EQ(group("277", laptop).key, "");
}

TEST_F(TaricQuestions, CertificateListOfTheInstallationReplacesTheShippedOne) {
    EXPECT_TRUE(taric.isTaricCert("N954"));
    writeFile("free_taric_mea_cert.csv", "cert\nL001\n");
    // This service is made after the file is written and plays the restart.
    TaricService restarted;
    EXPECT_TRUE(restarted.isTaricCert("L001"));
    EXPECT_FALSE(restarted.isTaricCert("N954"));
}

} // namespace
} // namespace vestar
