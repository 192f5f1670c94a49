#include "data/texts/barcode_texts.h"
#include "data/texts/byte_packing.h"
#include "data/texts/code_tables.h"
#include "data/texts/document_keys.h"
#include "data/texts/ini_text.h"
#include "data/texts/lines.h"
#include "data/texts/memo_table.h"
#include "data/texts/named_values.h"
#include "data/texts/party_text.h"
#include "data/texts/report_fields.h"
#include "data/texts/select_lists.h"
#include "data/texts/typed_text.h"
#include "platform/files/files.h"
#include "platform/values/guid.h"
#include "support/test_support.h"

#include <QRegularExpression>

namespace vestar {
namespace {

TEST(IniText, ReadsTypedEntriesOfASection) {
    const QString text = "outside = 1\r\n<RULES>\n; no = 1\r Mask = 'a=b' \rlCanBeEmpty=.t.\nbad = 1 +\nn=1\nN=2.5\n"
                         "no entry\n</RULES>\n<OPEN>\nx=1";
    expectLoggedError("bad");
    Record rules{{"bad", "kept"}};
    EXPECT_EQ(parseIniStr2Object(text, "<RULES>", rules), 5);
    EXPECT_EQ(rules, (Record{{"bad", "kept"}, {"mask", "a=b"}, {"lcanbeempty", true}, {"n", 2.5_d}}));
    EXPECT_EQ(parseIniStr(text).size(), 7);
    EXPECT_EQ(parseIniStr2Object(text, "OPEN", rules), 0);
    EXPECT_EQ(parseIniStr2Object(text, "rules", rules), 0);
    EXPECT_EQ(parseIniStr2Object("", "", rules), -1);
}

TEST(IniText, WritesWhatReadsBack) {
    const Record values{{"text", "it's \"č\"\r\nx"},
                        {"quoted", "\"a\""},
                        {"amount", -1.5_d},
                        {"none", QDate()},
                        {"day", QDate(2026, 2, 1)},
                        {"flag", false},
                        {"moment", QDateTime({2026, 2, 1}, {9, 5, 7})}};
    EXPECT_THAT(objToIni(values), Holds("AMOUNT=-1.5\rDAY="));
    EXPECT_EQ(iniToRecord(objToIni(values)), values);
}

TEST(PartyText, KeepsLineBreaksAndPrefersTheExactName) {
    const QString party = objectToNad({{"tel_1", "111"}, {"adresa", "Ilica 1\r\nZagreb"}, {"limit", 1200.5_d}});
    EXPECT_EQ(party, "ADRESA=Ilica 1&CR&LFZagreb\rLIMIT=1200,5\rTEL_1=111");
    EXPECT_EQ(nadToText(party, "ADRESA; NEMA ;TEL + LIMIT;adresa"), "Ilica 1\r\nZagreb\r\r111 1200,5\r");
    EXPECT_EQ(nadToText(arrayToNad({{"tel_1", "111"}, {"tel", "222"}}), "TEL"), "222");
    EXPECT_EQ(arrayToNad({{"oib", "1"}, {"tel", "2"}, {"naziv", "3"}}, "NAZIV;TEL_1"), "TEL=2\rNAZIV=3");
}

TEST(NamedValues, ExactNameWinsOverABeginning) {
    const auto rows = rotateArray({{"NAZIV", "NAZ", "N"}, {1, 2, 3}});
    EXPECT_EQ(myAscan2(rows, "naziv"), Value(1));
    EXPECT_EQ(myAscan2(rows, "nazivi"), Value(3));
    EXPECT_FALSE(myAscan2(rows, "oib"));
}

TEST(MemoTable, RoundTripsInBothForms) {
    Cursor cursor("rows", {{"code", ColumnType::Text, 5},
                           {"rate", ColumnType::Number, 6, 2},
                           {"due", ColumnType::Date},
                           {"paid", ColumnType::Logical}});
    Cursor blank = cursor;
    cursor.append({{"code", "čaj"}, {"rate", 1.5_d}, {"due", QDate(2026, 2, 1)}, {"paid", true}});
    cursor.append();
    EXPECT_EQ(cursorToMemo(cursor, MemoForm::Delimited, "/"), "čaj  /  1,50/01.02.2026/.t./\r     /  0,00//.f./\r");
    for (const MemoForm form : {MemoForm::Delimited, MemoForm::Xml}) {
        Cursor read = blank;
        memoToCursor(read, cursorToMemo(cursor, form, "/"), form, "/");
        EXPECT_EQ(read.rows(), cursor.rows());
        EXPECT_EQ(read.position(), 0);
    }
    memoToCursor(blank, "", MemoForm::Xml);
    EXPECT_EQ(blank.count(), 1);
    cursor.set("code", "a/b");
    EXPECT_THROW(cursorToMemo(cursor, MemoForm::Delimited, "/"), Error);
}

TEST(CodeTables, MoveOnlyTheTenLetters) {
    // 208 and 230 are letters in both tables, so a letter must not be converted twice.
    EXPECT_EQ(cpConvert("\xAC\xD1\xD0\x86\xE6 A", codeTable("852"), codeTable("1250")), "\xC8\xD0\xF0\xE6\x8A A");
    EXPECT_EQ(conCp(CodeTable::Cp1250, CodeTable::SevenBit,
                    "\xE8"
                    "aj \x9E"),
              "^AJ @");
    EXPECT_THROW(codeTable("1252"), Error);

    Cursor cursor("old", {{"name", ColumnType::Text, 20}});
    cursor.append({{"name", "[ibenik, Pore~"}});
    cpConvertData(cursor, CodeTable::SevenBit, CodeTable::Cp1250);
    EXPECT_EQ(cursor.value("name"), Value("Šibenik, Poreč"));
}

TEST(TypedText, ReadsByLetter) {
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"42", "i", 42},    {"12,5", "N", 12.5_d}, {"12,5", "I", false}, {" \"a b\" ", "C", "a b"},
        {".t.", "L", true}, {"da", "L", false},    {"1", "X", false},    {"01.02.2024", "D", QDate(2024, 2, 1)},
    };
    for (const auto& [text, letter, expected] : cases)
        EXPECT_EQ(str2Exp(text, letter), expected) << text;
    EXPECT_EQ(exp2Str(-12.5_d) + exp2Str(QDate(2024, 2, 1)) + exp2Str(" a ") + exp2Str(true),
              R"(-12,5"01.02.2024""a".T.)");
}

TEST(BarcodeTexts, CarryTheirCheckDigits) {
    const std::pair<QString, const char*> cases[] = {
        {strToEan13("400638133393", EanForm::Digits), "4006381333931"},
        {strToEan13("400638133393"), "'!0A63IB-dddjdb!"},
        {strToEan13("40063813339"), ""},
        {strToEan8("9638507"), "!9638-fahe!"},
        {model11("7"), "000000000078"},
        {model11("6"), "000000000060"},
        {model11("123456789012"), ""},
        {strTo128A("PJJ123C"), "ËPJJ123CVÎ"},
        {strTo128A("a"), ""},
        {strTo128B("a"), "ÌabÎ"},
        {strTo128C("199"), "Í!ÇÆÎ"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(SelectLists, BuildGroupedQueries) {
    const QString list = "a.id, sum(a.x) as total, left(b.name, 3) as short, 'a,b' as tag, b.city";
    const QString items = returnSqlFildList(list, "b.city");
    EXPECT_EQ(items, "A.ID;SUM(A.X) AS TOTAL;LEFT(B.NAME, 3) AS SHORT;'a,b' AS TAG");
    EXPECT_EQ(createGroupBy(items, "a.id"), "B.NAME");
    EXPECT_EQ(makeAgregate(list, "a.id, short"),
              "A.ID,SUM(A.X) AS TOTAL,LEFT(B.NAME, 3) AS SHORT,MAX('a,b') AS TAG,MAX(B.CITY) AS CITY");
    EXPECT_EQ(ifInAsString(items, "total;tag;"), "SUM(A.X) AS TOTAL,'a,b' AS TAG");
    EXPECT_EQ(sqlFildInFunc("1.5 * x"), "");
    EXPECT_EQ(removeAlias(" a.x , y"), "x,y");
    EXPECT_EQ(listaPolja({{"sifra"}, {"sif"}, {"naziv"}}, "SIFRA"), "sif;naziv");
}

TEST(ReportFields, ComeFromExpressionsOnly) {
    makeFolder("PRIVATE");
    writeFile("list.xml", "<report><text>{shared}</text></report>");
    writeFile("PRIVATE/list.xml", "<report><text>Ukupno {ROUND(item.mass * 2)} {sum(amount)}</text></report>");
    EXPECT_EQ(getReportFilds("list"), "ROUND;item;mass;2;amount;");
    EXPECT_EQ(getReportFilds("list.xml"), "shared;");
    EXPECT_EQ(getReportFilds("other"), "");
    EXPECT_TRUE(script().noticed("datoteka other xml ne postoji !"));
}

TEST(SmallTexts, KeepTheirShapes) {
    EXPECT_EQ(crLfToSpace("a\r\nb\n\rc"), "a b  c");
    EXPECT_EQ(getItem("a, b ,", 2), "b");
    EXPECT_FALSE(getItem("a, b ,", 3));
    EXPECT_FALSE(containsAlpha("12č"));
    EXPECT_EQ(integerToString(258, 2), "\2\1");
    EXPECT_EQ(stringToInteger("\xFF\1\7", 2), 511u);
    EXPECT_TRUE(getGuidString().contains(QRegularExpression(R"(^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$)")));
    const Record document{{"datdok", QDate(2026, 1, 1)}, {"sifrasklad", " 7"}, {"ozndok", "1"}, {"brojdok", 42}};
    EXPECT_EQ(brojDokString(document, "#GG-#SIFRASKLAD-#OZNDOK/#BROJDOK"), "6-007-01/00042");
}

} // namespace
} // namespace vestar
