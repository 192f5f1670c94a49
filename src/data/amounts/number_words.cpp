/*
 * Spells amounts in words, run together in Croatian and spaced in English. Both public functions
 * let digitsOf round the number and cut it into groups of three digits, then word each non-zero
 * group with their language's helper. Croatian starts at the lowest group and prepends, English at
 * the highest and appends. A group's index also picks its noun, so croatianGroups and groupNames
 * must follow the order of Digits::groups.
 */
#include "data/amounts/number_words.h"

#include "platform/diagnostics/error.h"

#include <array>

namespace vestar {

namespace {

struct Digits {
    std::array<int, 5> groups{}; ///< of three digits, lowest first
    int hundredths = 0;
    bool negative = false;
};

// The limit is checked after rounding, so 999999999999999.999 is refused as well and five groups
// are enough. 2023.45 becomes rest 202345, then hundredths 45 and groups 23, 2, 0, 0, 0.
Digits digitsOf(Decimal number) {
    const Decimal size = number.rounded(2).abs();
    if (size >= 1'000'000'000'000'000)
        throw Error("Iznos je prevelik za ispis slovima.");
    qint64 rest = (size * 100).toInteger();
    // The sign needs a non-zero rounded value: -0.001 leaves rest 0 and gets no minus.
    Digits digits{.hundredths = int(rest % 100), .negative = number < 0 && rest > 0};
    rest /= 100;
    for (int& group : digits.groups)
        group = int(std::exchange(rest, rest / 1000) % 1000);
    return digits;
}

// The forms of a group's noun after 1, after 2 to 4 and after other endings; feminine turns jedan
// and dva into jedna and dvije.
struct CroatianGroup {
    bool feminine;
    const char* afterOne;
    const char* afterFew;
    const char* afterMany;
};

constexpr CroatianGroup croatianGroups[] = {
    {true, "", "", ""}, // The kuna itself.
    {true, "tisuća", "tisuće", "tisuća"},
    {false, "milijun", "milijuna", "milijuna"},
    {true, "milijarda", "milijarde", "milijardi"},
    {false, "bilijun", "bilijuna", "bilijuna"},
};

QString croatianWords(int number, const CroatianGroup& group) {
    constexpr const char* hundreds[] = {"",       "sto",   "dvjesto",  "tristo",  "četiristo",
                                        "petsto", "šesto", "sedamsto", "osamsto", "devetsto"};
    constexpr const char* tens[] = {"",        "",         "dvadeset",   "trideset",  "četrdeset",
                                    "pedeset", "šezdeset", "sedamdeset", "osamdeset", "devedeset"};
    constexpr const char* units[] = {"",         "jedan",     "dva",        "tri",       "četiri",
                                     "pet",      "šest",      "sedam",      "osam",      "devet",
                                     "deset",    "jedanaest", "dvanaest",   "trinaest",  "četrnaest",
                                     "petnaest", "šesnaest",  "sedamnaest", "osamnaest", "devetnaest"};
    // Endings below 20 have one word and also choose the noun: 21 thousand ends in 1 and gives
    // dvadesetjednatisuća, 11 thousand gives jedanaesttisuća.
    const int last = number % 100 < 20 ? number % 100 : number % 10;
    const char* unit = group.feminine && last == 1 ? "jedna" : group.feminine && last == 2 ? "dvije" : units[last];
    const char* noun = last == 1 ? group.afterOne : last >= 2 && last <= 4 ? group.afterFew : group.afterMany;
    return QString(hundreds[number / 100]) + tens[number % 100 / 10] + unit + noun;
}

QString englishBelowHundred(int number) {
    constexpr const char* tens[] = {"",      "",      "Twenty",  "Thirty", "Forty",
                                    "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    constexpr const char* units[] = {"",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
                                     "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
                                     "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    // 7 gets a leading blank and 20 a trailing one, hence trimmed(); 0 gives an empty string.
    return (QString(tens[number / 10]) + u' ' + units[number < 20 ? number : number % 10]).trimmed();
}

} // namespace

QString btoS(Decimal amount) {
    const Digits digits = digitsOf(amount);
    QString words;
    for (size_t index = 0; index < digits.groups.size(); ++index)
        if (digits.groups[index] > 0)
            words.prepend(croatianWords(digits.groups[index], croatianGroups[index]));
    // 0.05 gives "nula Kn i 05 Lp".
    return QString("%1%2 Kn i %3 Lp")
        .arg(digits.negative ? "minus" : "", words.isEmpty() ? "nula" : words)
        .arg(digits.hundredths, 2, 10, QChar(u'0'));
}

QString numToStr(Decimal number) {
    constexpr const char* groupNames[] = {"", "Thousand", "Million", "Billion", "Trillion"};
    const Digits digits = digitsOf(number);
    QStringList words;
    for (size_t index = digits.groups.size(); index-- > 0;) {
        const int group = digits.groups[index];
        if (group >= 100)
            words << englishBelowHundred(group / 100) << "Hundred";
        // Only the lowest group takes "and", and only after other words: 2005 is "Two Thousand and
        // Five", 5 just "Five".
        if (index == 0 && group % 100 > 0 && !words.isEmpty())
            words << "and";
        if (group > 0)
            words << englishBelowHundred(group % 100) << groupNames[index];
    }
    if (words.isEmpty())
        words << "Zero";
    if (digits.hundredths > 0)
        words << "and" << englishBelowHundred(digits.hundredths) << "Hundredths";
    // Empty entries, as for the 0 after "Hundred" in 100000, leave doubled blanks that
    // simplified() removes.
    const QString text = words.join(u' ').simplified();
    return digits.negative ? "[MINUS " + text + u']' : text;
}

} // namespace vestar
