/*
 * Looks up the properties of columns, such as captions and lookups, and checks that an office's
 * own file takes precedence over the declarations in code. A Dictionary knows a table after add(),
 * takes further properties through setObjProp(), and consults freedatadictionary.dbf while it is
 * in the working folder. The other tests split and join names of the form database!table.field,
 * and check how aliases are opened, closed, copied and positioned in a session.
 */
#include "data/dictionary/aliases.h"
#include "data/dictionary/control_source.h"
#include "data/dictionary/dictionary.h"
#include "data/model/documents.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"

#include <QFile>

namespace vestar::documents {
namespace {

struct Partner : Table {
    Partner() : Table("partner") {}
    Text country{this, "country", 2, {.caption = "Država", .lookup = {"DRZAVE_ID", "isoa2"}, .required = true}};
};

TEST(Dictionary, GivesTypedRulesOfDeclaredColumns) {
    const Partner partner;
    Dictionary rules;
    EXPECT_TRUE(rules.getFldProp("data!PARTNER.Country", "CAPTION").isNull());
    rules.add(partner);
    // Asked before the property is set, so that the answer further down can come from setObjProp()
    // alone.
    EXPECT_TRUE(
        rules.getFldPropColl("ca__partner.country", Dictionary::Properties::Extra).value("ninsertpoint").isNull());
    rules.setObjProp("DATA!PARTNER", "COUNTRY", "FIELD", "ninsertpoint", -1);

    EXPECT_EQ(rules.getFldProp("data!PARTNER.Country", "CAPTION"), "Država");
    // The prefix "ca__" is taken off the alias to find the table. The column is declared as
    // required, which is answered as lcanbeempty false.
    EXPECT_EQ(
        rules.getFldPropColl("ca__partner.country", Dictionary::Properties::Extra),
        (Record{{"lookup_id", "DRZAVE_ID"}, {"lookup_retfld", "isoa2"}, {"lcanbeempty", false}, {"ninsertpoint", -1}}));
    // The four cases are a column without a declared caption, an undeclared column, a name without
    // a table and a foreign database. They give a null value, not an error.
    for (const char* unknown : {"partner.uq_id", "partner.nosuch", "country", "other!partner.country"})
        EXPECT_TRUE(rules.getFldProp(unknown, "CAPTION").isNull()) << unknown;
}

TEST(Dictionary, AnswersFromTheOfficesOwnFileWhileItIsThere) {
    const Partner partner;
    Dictionary rules;
    rules.add(partner);
    // Set in code before the file exists, to show below that it outranks the file's 2 for the same
    // property.
    rules.setObjProp("DATA!PARTNER", "COUNTRY", "FIELD", "ninsertpoint", -1);

    const auto text = [](const char* name, int width) { return ColumnSpec{name, ColumnType::Text, width}; };
    const std::vector<ColumnSpec> fields{text("objpath", 40),  text("objname", 20), text("objtype", 10),
                                         text("attrname", 20), text("attrtxt", 60), text("attrtype", 1)};
    const auto row = [](const char* path, const char* name, const char* type, const char* property, const char* value,
                        const char* letter) {
        return Record{{"objpath", path},      {"objname", name},  {"objtype", type},
                      {"attrname", property}, {"attrtxt", value}, {"attrtype", letter}};
    };
    // Written after the dictionary was filled, so the file has to be looked for when a question is
    // asked. It holds CAPTION twice, of which the first row counts.
    writeDbf("freedatadictionary.dbf", fields,
             {row("DATA!PARTNER", "COUNTRY", "FIELD", "CAPTION", "Zemlja", "C"),
              row("DATA!PARTNER", "COUNTRY", "FIELD", "lookup_id", "ZEMLJE_ID", "C"),
              row("DATA!PARTNER", "COUNTRY", "FIELD", "ninsertpoint", "2", "N"),
              row("DATA!PARTNER", "COUNTRY", "FIELD", "comment", "Po ISO 3166", "C"),
              row("DATA!PARTNER", "COUNTRY", "FIELD", "CAPTION", "Druga", "C"),
              row("DATA!PARTNER", "COUNTRY", "FIELD", "nmaxlen", "12,5", ""),
              row("DATA!PARTNER", "NAPOMENA", "FIELD", "lautocomplete", ".T.", "L"),
              row("DATA!PARTNER", "PARTNER", "TABLE", "CAPTION", "Partneri", "C")});
    // The value "12,5" comes without a type letter and cannot be taken over. It is logged and
    // missing from the answer, while the other rows still count.
    expectLoggedError("nmaxlen");

    EXPECT_EQ(rules.getFldProp("partner.country", "CAPTION"), "Zemlja");
    // The two sources are merged property by property: lookup_id comes from the file,
    // lookup_retfld still from the declaration.
    EXPECT_EQ(rules.getFldPropColl("ca__partner.country", Dictionary::Properties::Extra),
              (Record{{"lookup_id", "ZEMLJE_ID"},
                      {"lookup_retfld", "isoa2"},
                      {"lcanbeempty", false},
                      {"ninsertpoint", -1},
                      {"comment", "Po ISO 3166"}}));
    // The Partner table declares no such column, so the file can also add rules for fields unknown
    // to the code.
    EXPECT_EQ(rules.getFldProp("partner.napomena", "lautocomplete"), true);
    EXPECT_EQ(rules.getObjProp("DATA!PARTNER", "PARTNER", "TABLE", "CAPTION"), "Partneri");
    // The file has a row of that name, but for a TABLE, and a question about a field must not find
    // it.
    EXPECT_TRUE(rules.getFldProp("partner.partner", "CAPTION").isNull());

    // A file that cannot be read leaves the declarations, and so does none.
    writeFile("freedatadictionary.dbf", "nije tablica");
    expectLoggedError("freedatadictionary");
    EXPECT_EQ(rules.getFldProp("partner.country", "CAPTION"), "Država");
    QFile::remove("freedatadictionary.dbf");
    EXPECT_EQ(rules.getFldProp("partner.country", "CAPTION"), "Država");
    // What the file added is gone together with it, so nothing read earlier is still answered.
    EXPECT_TRUE(rules.getFldProp("partner.napomena", "lautocomplete").isNull());
}

TEST(ControlSource, SplitsAndJoins) {
    for (const char* text : {"data!gdhead.locrefnum", "gdhead.locrefnum", "locrefnum"}) {
        // The field is the last part however many stand before it, and joining the parts restores
        // the text exactly.
        EXPECT_EQ(dbStr2Dtf(text).field, "locrefnum");
        EXPECT_EQ(dbDtf2Str(dbStr2Dtf(text)), text);
    }
    EXPECT_EQ(dbStr2Alias("data!a.b.c"), "a");
}

struct Aliases : DocumentTest {};
ON_BOTH_ENGINES(Aliases);

TEST_P(Aliases, CloseWithTheLastCloseOfTheirOwnSession) {
    save("L1", {"A", "B"});
    // With and without the database prefix it is the same table, so these are two opens of one
    // alias. The open in the other session is counted apart and survives both closes here.
    ASSERT_TRUE(dbOpenAlias(session, "data!line", "lines"));
    ASSERT_TRUE(dbOpenAlias(session, "line", "lines"));
    ASSERT_TRUE(dbOpenAlias(otherSession, "line", "lines"));
    EXPECT_TRUE(dbCloseAlias(session, "lines"));
    EXPECT_EQ(listed(session["lines"], line.code), "A,B");
    EXPECT_TRUE(dbCloseAlias(session, "lines"));
    EXPECT_FALSE(dbCloseAlias(session, "lines"));
    EXPECT_TRUE(otherSession.find("lines"));

    // This alias was not opened through dbOpenAlias() here: closing it reports success but leaves
    // it in the session.
    EXPECT_TRUE(dbCloseAlias(session, "ca__line"));
    EXPECT_TRUE(session.find("ca__line"));
    expectLoggedError("nosuch");
    EXPECT_FALSE(dbOpenAlias(session, "nosuch", "x"));
}

TEST(CursorProcedures, CopyAndReturnToARow) {
    DataSession session;
    Cursor& lines = session.create(line);
    lines.append({{line.code, "A"}});
    // From here on an appended row is pending, which makes B a row that is not saved yet, while A
    // is.
    lines.setBuffered(true);
    lines.append({{line.code, "B"}});

    // No row has the number 7, and the cursor ends on A, the first. The number -1 leads to B, the
    // row appended while buffered.
    dbGoRecord(7, lines);
    EXPECT_EQ(lines[line.code], "A");
    dbGoRecord(-1, lines);
    EXPECT_EQ(lines[line.code], "B");

    EXPECT_TRUE(dbCopy2Cursor(session, "copy", "ca__line", true));
    // The alias "copy" is taken by now, so this call is refused, and the first copy keeps its
    // rows, the pending B among them.
    EXPECT_FALSE(dbCopy2Cursor(session, "copy", "ca__line"));
    EXPECT_EQ(listed(session["copy"], line.code), "A,B");
    EXPECT_TRUE(isTag("CODE", line));
    EXPECT_FALSE(isTag("itemnum", line));
}

} // namespace
} // namespace vestar::documents
