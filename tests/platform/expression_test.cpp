/*
 * Evaluates expression texts against a scope of variables and compares values, error places and
 * formatted text. A text is parsed into an Expression, which can then be evaluated again and
 * again, asked for the names and functions it uses, or checked without being evaluated. Templates
 * and pictures build on the same values. Errors are expected as ParseError with a line and a
 * column, both counted from 1.
 */
#include "platform/cursor/data_session.h"
#include "platform/expression/expression.h"
#include "platform/expression/value_text.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(Expression, Evaluates) {
    setNow(QDateTime({2026, 3, 9}, {14, 5}));
    Variables scope;
    scope.set("last", Record{{"refnum", "41/25"}, {"office", Record{{"code", 7}}}}).setRow({{"price", 0.1_d}});
    // Several cases contain 1 / 0 in a part that must not be evaluated: after a true OR, and in
    // the branch that IIF does not take. The remainder takes the sign of the divisor, so -7 % 3 is
    // 2, and = ignores trailing blanks, so 'AB ' equals 'AB'.
    const std::pair<const char*, Value> cases[] = {
        {"1 + 2 * 3 - -4 / 8", 7.5_d},
        {"10 - 3 - 2", 5},
        {"Price * 3 = .3", true},
        {"-7 % 3", 2},
        {"ROUND(-2.345, 2)", -2.35_d},
        {R"("it's" + ' "č"')", "it's \"č\""},
        {"'AB ' = 'AB' .and. 'AB' # 'A' AND 'ć' > 'č' .AND. 'b' $ 'abc'", true},
        {"!EMPTY(price).OR.1/0 = 1", true},
        {"NOT 1 = 2 AND .f.", false},
        {"1 + .NULL.", {}},
        {".NULL. AND .F.", false},
        {"IIF(price > 1, 1 / 0, 'no')", "no"},
        {"ICASE(.F., 1, .T., 2, 3)", 2},
        {"{^2024-03-01} - 1", QDate(2024, 2, 29)},
        {"DATE() - {01.03.2026}", 8},
        {"DTOS(GOMONTH({^2026-01-31}, 1)) + DTOS({})", "20260228"},
        {"PADL(VAL(last.refnum) + 1, 4, '0') + '/' + RIGHT(STR(YEAR(DATE())), 2)", "0042/26"},
        {"LAST.Office.Code", 7},
        {"SUBSTR('abcdef', AT('c', 'abcabc'), 2) + SUBSTR('abc', 9) + STR(1.5, 5, 2)", "cd 1,50"},
        {"RAT('a', 'abcabc') + RAT('a', 'abc', 2) + ASC(CHR(200))", 204},
        {"CHRTRAN(UPPER(GETWORDNUM('a;;čb-c', 2, ';')), 'B-', 'X')", "ČXC"},
        {"BETWEEN(2, 1, 2) AND INLIST('b', 'a', 'b') AND MAX(1, 3, 2) = 3 AND EVL(0, NVL(NULL, 4)) = 4", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(evaluate(text, scope), expected) << text;
}

TEST(Expression, FollowsTheCursorsAndCallsRegisteredFunctions) {
    DataSession session;
    Cursor& items = session.create("items", {{"mass", ColumnType::Integer}});
    Variables outer;
    outer.setSession(&session).define("Twice", {1, 1, [](const Arguments& a) { return a[0].integer() * 2; }});
    const Variables scope(Record{{"tare", 1}}, &outer);
    const Expression expression("twice(ITEMS.mass) - ABS(tare)");
    // The expression is parsed once and reads whichever row is current. append() moves to the new
    // row, so the results are 2 * 3 - 1 = 5 and then 2 * 5 - 1 = 9.
    for (const int mass : {3, 5}) {
        items.append({{"mass", mass}});
        EXPECT_EQ(expression.evaluate(scope), Value(2 * mass - 1));
    }
    EXPECT_EQ(expression.names(), (QStringList{"items.mass", "tare"}));
    EXPECT_EQ(expression.functions(), (QStringList{"twice", "abs"}));
    expression.check(scope);
    // Evaluating would never reach the misspelled column, as the condition is true; check() looks
    // into both branches.
    EXPECT_THAT(errorOf([&] { Expression("IIF(.T., 1, items.maas)").check(scope); }), Holds("items.maas"));
}

TEST(Expression, NamesThePlaceOfAnError) {
    // An unfinished text is reported just past its end, so "1 +", three characters long, gives
    // column 4. A failing operator is reported at its own sign and a failing function at its name.
    const std::tuple<const char*, int, int> cases[] = {
        {"1 +", 1, 4},
        {"(1 + 2", 1, 7},
        {"1 2", 1, 3},
        {"1 + 'abc", 1, 5},
        {"1 +\n  ?", 2, 3},
        {"{^2026-02-30}", 1, 1},
        {"1 + nothing", 1, 5},
        {"2 * FILETOSTR('x')", 1, 5},
        {"LEFT('a')", 1, 1},
        {"'a' + 1", 1, 5},
        {"1 / 0", 1, 3},
        {"1 + LEN(5)", 1, 5},
        {".T. AND 1", 1, 9},
        {"SPACE(999999999)", 1, 1},
        {"'a' + CHR(321)", 1, 7},
        {"", 1, 1},
        {"'1' = 1", 1, 5},
    };
    for (const auto& [text, line, column] : cases) {
        try {
            evaluate(text);
            ADD_FAILURE() << text;
        } catch (const ParseError& error) {
            EXPECT_EQ(std::pair(error.line(), error.column()), std::pair(line, column)) << text;
        }
    }
}

TEST(Expression, RefusesWhatWouldExhaustTheStack) {
    // With 100,000 repeats, a parser that recursed once for each piece without a limit would
    // overflow the stack before it could throw.
    for (const char* piece : {"(", "-", "!", "ABS(", "1+"})
        EXPECT_THROW(Expression(QString(piece).repeated(100'000) + u'1'), ParseError) << piece;
}

TEST(TextTemplate, MergesOnce) {
    const Variables scope(Record{{"pwd", "<<x>>"}, {"n", 1.5_d}});
    // The merged value <<x>> is not merged again, the quoted '>>' does not end its placeholder,
    // and NULL leaves nothing. 1.5 * 3 appears as 4,5 between the outermost angle brackets, which
    // are plain text.
    EXPECT_EQ(mergeText("PWD=<<pwd>>;<<<n * 3>>> <<'>>' + 'a'>><<NULL>>", scope), "PWD=<<x>>;<4,5> >>a");
    EXPECT_THROW(mergeText("a <<n", scope), ParseError);
}

TEST(ValueText, AppliesPictures) {
    // A picture sets the least width, not a limit: 1234567 is written whole though "9,999.9" has
    // fewer places. What rounds to zero loses its minus sign, so -0.001 becomes 0,00.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {1234.505_d, "999,999.99", "  1.234,51"},
        {-123, "9,999", " -123"},
        {-0.001_d, "99.99", " 0,00"},
        {1234567, "9,999.9", "1.234.567,0"},
        {-12, "99", "-12"},
        {0, "@Z 99.9", "    "},
        {-42, "@L 99999", "-0042"},
        {5, "@T 999 kn", "5 kn"},
        {"hr123", "@R !!-999", "HR-123"},
        {"čaj", "@!", "ČAJ"},
        {1234.5_d, "", "1234,5"},
    };
    for (const auto& [value, picture, expected] : cases)
        EXPECT_EQ(convToChar(value, picture), expected) << picture;
}

} // namespace
} // namespace vestar
