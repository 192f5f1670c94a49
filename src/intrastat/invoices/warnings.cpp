/*
 * Checks an invoice against two tables of rules, one for the header and one for a single line.
 * Each rule pairs a code and a message with a predicate that is true when the rule is broken.
 * invoiceWarnings first adds up the lines, because some header rules compare a total with them;
 * broken then runs a table and collects the messages. Nothing is stored or changed here, and an
 * empty list means that no rule was broken.
 */
#include "intrastat/invoices/warnings.h"

#include "app/validation/findings.h"
#include "framework/codes/customs_codes.h"
#include "intrastat/invoices/tables.h"

namespace vestar {
namespace {

// What the header rules look at: the header and three sums over its lines. The header is held by
// reference, so an Invoice must not outlive the record it was made from.
struct Invoice {
    const Record& head;
    Decimal foreignExpenses;
    Decimal domesticExpenses;
    Decimal netMass;
};

// Text of nothing but spaces counts as blank too.
bool blank(const Record& row, const Text& column) {
    return row[column].trimmed().isEmpty();
}

const Rule<Invoice> invoiceRules[] = {
    {"H01", [](auto& i) { return blank(i.head, instinvhead.cid_val); }, "Zaglavlje -> valuta"},
    {"H02", [](auto& i) { return !isEuCty(i.head[instinvhead.ctydestcode]); }, "Zaglavlje -> Zemlja odredišta"},
    {"H03", [](auto& i) { return !isEuCty(i.head[instinvhead.ctydispexpcode]); },
     "Zaglavlje -> Zemlja namjene/isporuke"},
    {"H04", [](auto& i) { return blank(i.head, instinvhead.dlvtermcode); }, "Zaglavlje -> Uvjeti isporuke"},
    {"H05", [](auto& i) { return blank(i.head, instinvhead.dlvplacecode); }, "Zaglavlje -> Šifra mjesta isporuke"},
    {"H06", [](auto& i) { return blank(i.head, instinvhead.transactcode); },
     "Zaglavlje -> Vrsta vanjskotrgovinskog posla"},
    {"H07", [](auto& i) { return blank(i.head, instinvhead.transmeancode); }, "Zaglavlje -> Vrsta prijevoza"},
    {"H08", [](auto& i) { return i.head[instinvhead.totalnumitems].isZero(); },
     "Zaglavlje -> Ukupan broj stavaka - mora biti veći od 0"},
    {"H09", [](auto& i) { return i.head[instinvhead.totalnettomass].isZero(); },
     "Zaglavlje -> Ukupna neto težina - mora biti veći od 0"},
    {"H10", [](auto& i) { return i.head[instinvhead.totalnettoamount].isZero(); },
     "Zaglavlje -> Ukupan neto iznos - mora biti veći od 0"},
    {"H11",
     [](auto& i) {
         // A currency is asked for only once there is an expense above zero; without one it may
         // stay blank.
         return i.head[instinvhead.totalexpfrnamt] > Decimal() && blank(i.head, instinvhead.totalexpfrncurr);
     },
     "Zaglavlje -> Ino. troškovi - nije upisana šifra valute"},
    {"H12",
     [](auto& i) {
         return i.head[instinvhead.totalexpdomamt] > Decimal() && blank(i.head, instinvhead.totalexpdomcurr);
     },
     "Zaglavlje -> Troškovi unutar RH - nije upisana šifra valute"},
    {"H13", [](auto& i) { return i.head[instinvhead.totalexpfrnamt] < i.foreignExpenses; },
     "Zaglavlje -> Ino. troškovi - ukupna vrijednost manja od vrijednosti po stavkama"},
    {"H14", [](auto& i) { return i.head[instinvhead.totalexpdomamt] < i.domesticExpenses; },
     "Zaglavlje -> Troškovi unutar RH - ukupna vrijednost manja od vrijednosti po stavkama"},
    {"H15", [](auto& i) { return i.head[instinvhead.totalnettomass] < i.netMass; },
     "Zaglavlje -> Ukupna neto težina - ukupna vrijednost manja od vrijednosti po stavkama"},
};

// The header comes along because the origin rule depends on the issuer's country: an issuer whose
// country code is blank still needs an origin on the line.
struct Line {
    const Record& head;
    const Record& line;
};

const Rule<Line> lineRules[] = {
    {"S01", [](auto& l) { return blank(l.line, instinvitem.commodcode); }, "Tarifni broj"},
    {"S02", [](auto& l) { return blank(l.line, instinvitem.goodsdesc); }, "Opis robe"},
    // Goods of a Croatian seller need no origin.
    {"S03",
     [](auto& l) { return blank(l.line, instinvitem.ctyorigcode) && l.head[instinvhead.issuer.ctycode] != "HR"; },
     "Zemlja podrijetla"},
    {"S04", [](auto& l) { return l.line[instinvitem.amount].isZero(); }, "Iznos"},
};

// The array's size is deduced, so a rule added to a table is checked without a count to update.
template <class Subject, std::size_t n>
QStringList broken(const Rule<Subject> (&rules)[n], const Subject& subject) {
    Findings findings;
    findings.check(rules, subject);
    QStringList lines;
    // Only the message is passed on; codes such as "H01" do not reach the caller.
    for (const Finding& finding : findings.entries())
        lines << finding.errorDesc;
    return lines;
}

} // namespace

QStringList invoiceWarnings(const Record& head, const QList<Record>& lines) {
    Invoice invoice{head, {}, {}, {}};
    // The totals typed in the header are warned about only when they fall below these sums: with
    // lines of 6 and 5, a total of 10 is reported, while 11 or 12 passes.
    for (const Record& line : lines) {
        invoice.foreignExpenses += line[instinvitem.expfrnamt];
        invoice.domesticExpenses += line[instinvitem.expdomamt];
        invoice.netMass += line[instinvitem.nettomass];
    }
    return broken(invoiceRules, invoice);
}

QStringList lineWarnings(const Record& head, const Record& line) {
    return broken(lineRules, Line{head, line});
}

} // namespace vestar
