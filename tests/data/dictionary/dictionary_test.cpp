#include "data/dictionary/aliases.h"
#include "data/dictionary/control_source.h"
#include "data/dictionary/dictionary.h"
#include "data/model/documents.h"

namespace vestar::documents {
namespace {

struct Partner : Table {
    Partner() : Table("partner") {}
    Text country{this, "country", 2, {.caption = "Država", .lookup = {"DRZAVE_ID", "isoa2"}, .required = true}};
};

TEST(Dictionary, GivesTypedRulesOfDeclaredColumns) {
    const Partner partner;
    Dictionary rules;
    rules.add(partner);
    rules.setObjProp("DATA!PARTNER", "COUNTRY", "FIELD", "ninsertpoint", -1);

    EXPECT_EQ(rules.getFldProp("data!PARTNER.Country", "CAPTION"), "Država");
    EXPECT_EQ(
        rules.getFldPropColl("ca__partner.country", Dictionary::Properties::Extra),
        (Record{{"lookup_id", "DRZAVE_ID"}, {"lookup_retfld", "isoa2"}, {"lcanbeempty", false}, {"ninsertpoint", -1}}));
    for (const char* unknown : {"partner.uq_id", "partner.nosuch", "country", "other!partner.country"})
        EXPECT_TRUE(rules.getFldProp(unknown, "CAPTION").isNull()) << unknown;
}

TEST(ControlSource, SplitsAndJoins) {
    for (const char* text : {"data!gdhead.locrefnum", "gdhead.locrefnum", "locrefnum"}) {
        EXPECT_EQ(dbStr2Dtf(text).field, "locrefnum");
        EXPECT_EQ(dbDtf2Str(dbStr2Dtf(text)), text);
    }
    EXPECT_EQ(dbStr2Alias("data!a.b.c"), "a");
}

struct Aliases : DocumentTest {};
ON_BOTH_ENGINES(Aliases);

TEST_P(Aliases, CloseWithTheLastCloseOfTheirOwnSession) {
    save("L1", {"A", "B"});
    ASSERT_TRUE(dbOpenAlias(session, "data!line", "lines"));
    ASSERT_TRUE(dbOpenAlias(session, "line", "lines"));
    ASSERT_TRUE(dbOpenAlias(otherSession, "line", "lines"));
    EXPECT_TRUE(dbCloseAlias(session, "lines"));
    EXPECT_EQ(listed(session["lines"], line.code), "A,B");
    EXPECT_TRUE(dbCloseAlias(session, "lines"));
    EXPECT_FALSE(dbCloseAlias(session, "lines"));
    EXPECT_TRUE(otherSession.find("lines"));

    EXPECT_TRUE(dbCloseAlias(session, "ca__line"));
    EXPECT_TRUE(session.find("ca__line"));
    expectLoggedError("nosuch");
    EXPECT_FALSE(dbOpenAlias(session, "nosuch", "x"));
}

TEST(CursorProcedures, CopyAndReturnToARow) {
    DataSession session;
    Cursor& lines = session.create(line);
    lines.append({{line.code, "A"}});
    lines.setBuffered(true);
    lines.append({{line.code, "B"}});

    dbGoRecord(7, lines);
    EXPECT_EQ(lines[line.code], "A");
    dbGoRecord(-1, lines);
    EXPECT_EQ(lines[line.code], "B");

    EXPECT_TRUE(dbCopy2Cursor(session, "copy", "ca__line", true));
    EXPECT_FALSE(dbCopy2Cursor(session, "copy", "ca__line"));
    EXPECT_EQ(listed(session["copy"], line.code), "A,B");
    EXPECT_TRUE(isTag("CODE", line));
    EXPECT_FALSE(isTag("itemnum", line));
}

} // namespace
} // namespace vestar::documents
