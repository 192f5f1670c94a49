/*
 * Tests the header of an import declaration against two tables of rules, the national ones with
 * their codes and the mandatory fields without codes. Each rule pairs a message with a condition
 * that is true when the rule is broken, so a condition describes the error and not the valid
 * state. The conditions read the header through a small view that trims codes and answers
 * questions about empty fields, guarantee numbers, EORI prefixes and the declaration date. The
 * national rules run first, then the mandatory fields, both over the same view and into the same
 * findings.
 */
#include "framework/codes/customs_codes.h"
#include "import/declaration/rules_frame.h"

namespace vestar {
namespace {

// Short name for the header's columns, at namespace scope so that the lambdas in the tables need
// no capture.
const auto& h = aisgdhead;

/// What the header's rules see.
struct CheckedHeader {
    // Only a reference: the header row must outlive the view, which checkHeaderRules() builds for
    // the length of one call.
    const Record& head;

    // Gives the value as stored, without trimming. Rules that compare through it, such as those on
    // two EORI numbers or two customs offices, therefore see trailing blanks that is() would
    // ignore.
    auto operator[](const auto& column) const { return head[column]; }
    bool is(const Text& column, std::initializer_list<const char*> codes) const { return isOneOf(head[column], codes); }
    /// Any of them is empty.
    bool lacks(const auto&... columns) const { return (isEmpty(head[columns]) || ...); }
    /// All of them are empty.
    bool lacksAll(const auto&... columns) const { return (isEmpty(head[columns]) && ...); }
    /// Whether the guarantee's number holds the party's EORI, in any letter case; an empty EORI it never holds.
    bool guaranteeNames(const Text& tin) const {
        // The test for an empty EORI is needed because QString::contains() is true for an empty
        // string; without it a header with no EORI would pass as named in any guarantee.
        const QString eori = head[tin].trimmed();
        return !eori.isEmpty() && head[h.gua1.refnum].contains(eori, Qt::CaseInsensitive);
    }
    // Compares beginnings, so a number that goes on after a listed one matches too: "HR11111110"
    // is caught by "HR1111111". Letter case counts, and an empty EORI is not ad hoc.
    bool isAdHoc(const Text& tin, std::initializer_list<const char*> numbers) const {
        const QString eori = head[tin].trimmed();
        return !eori.isEmpty() && std::ranges::any_of(numbers, [&](const char* n) { return eori.startsWith(n); });
    }
    // The first day itself counts. A header without a valid date gives false, so a rule that needs
    // a date to apply stays silent on an undated declaration.
    bool datedFrom(QDate first) const { return head[h.decldate].isValid() && head[h.decldate] >= first; }
};

// Numbers are padded to two digits and both ends are included: ("D", 1, 3) gives D01, D02, D03. A
// `first` above `last` gives an empty list.
QStringList declarationCodes(const char* prefix, int first, int last) {
    QStringList codes;
    for (int n = first; n <= last; ++n)
        codes << QString("%1%2").arg(prefix).arg(n, 2, 10, QChar('0'));
    return codes;
}

// Each condition returns true to report its message. The conditions are independent of one
// another, so one wrong field can raise several messages, and a rule that should not apply has to
// exclude itself within its own condition. Adding or removing an entry also means changing the
// count in the assertion below the tables.
const Rule<CheckedHeader>
    nationalRules
        [] =
            {
                {"NP4003", [](auto& d) { return !d.lacks(h.exporter.aeoind) && d.lacks(h.exporter.tin); },
                 "EORI broj mora biti upisan u polje 2."},
                {"NP4009",
                 [](auto& d) { return d[h.declarantrepcode] == "1" && d[h.declarant.tin] == d[h.consignee.tin]; },
                 "Polje 14 mora biti popunjeno različito od polja 8."},
                {"NP4013", [](auto& d) { return !isEuCty(d[h.ctydestcode]); },
                 "Šifra zemlje odredišta u Polju 17a mora biti šifra zemlje članice EU."},
                {"NP4017",
                 [](auto& d) {
                     // The identity is demanded only when neither transport mode is 5 or 7: border
                     // 3 with inland 4 needs it, border 3 with inland 5 does not. An empty mode
                     // counts as different from 5 and 7.
                     return !d.is(h.brdtransmode, {"5", "7"}) && !d.is(h.inltransmode, {"5", "7"}) &&
                            d.lacks(h.idtrmdest);
                 },
                 "Ako je u polju 25 i polju 26 upisan podatak različit od 5 ili 7, onda je upis podataka u polje 18/1 – identitet obavezan, inače se ne popunjava."},
                {"NP4019",
                 [](auto& d) { return (d.is(h.warehtype1, {"D"}) || d.lacks(h.warehtype1)) && d.lacks(h.dlvtermcode); },
                 "Ako je podatak upisan u polju 49/1 – tip carinskog skladišta = D ili polje 49/1 nije popunjeno onda je polje 20 obavezno,inače je opcionalno."},
                {"NP4022",
                 [](auto& d) {
                     // Same shape as NP4017, with mode 2 exempt as well: for border 2 with inland
                     // 3 the nationality may be empty while the identity is still demanded.
                     return !d.is(h.brdtransmode, {"2", "5", "7"}) && !d.is(h.inltransmode, {"2", "5", "7"}) &&
                            d.lacks(h.nattrmcrossbrd);
                 },
                 "Ako je u polju 25 i polju 26 upisan podatak različit od 2, 5 ili 7, onda je upis podataka u polje 21/2 – nacionalnost obavezan, inače se ne popunjava."},
                {"NP4023",
                 [](auto& d) {
                     // An empty warehouse type is treated like D, as in NP4019, so the currency
                     // may be missing only when another type is given.
                     return (d.is(h.warehtype1, {"D"}) || d.lacks(h.warehtype1)) && d.lacks(h.datatrancurr);
                 },
                 "Ako je u polju 49/1 – tip carinskog skladišta upisana šifra = D ili ako polje 49/1 nije popunjeno, onda je polje 22/1 obavezno, inače je opcionalno."},
                {"NP4026",
                 [](auto& d) { return d[h.impcustoffrefnum] != d[h.entcustoffrefnum] && d.lacks(h.inltransmode); },
                 "Ako je carinski ured uvoza različit od carinskog ureda ulaza (polje 29), onda je polje 26 obavezno, inače se ne popunjava"},
                {"NP4035",
                 [](auto& d) {
                     // A list of forbidden codes: an empty procedure, or a code not listed, raises
                     // nothing here.
                     return d.is(h.reqproc, {"00", "10", "11", "21", "22", "23", "31", "54", "76", "77", "78", "92"});
                 },
                 "U polju 37/1 - ZAHTIJEVANI POSTUPAK ne smije biti unesena šifra: 00, 10, 11, 21, 22, 23, 31, 54, 76, 77, 78 ili 92."},
                {"NP4036",
                 [](auto& d) {
                     return d.is(h.prevproc,
                                 {"01", "02", "07", "40", "41", "42", "43", "45", "48", "49", "61", "63", "68", "78"});
                 },
                 "U Polju 37/1 - PRETHODNI POSTUPAK ne smije biti unesena šifra: 01, 02, 07, 40, 41, 42, 43, 45, 48, 49, 61, 63, 68 ili 78."},
                {"NP4038",
                 [](auto& d) {
                     // Works together with NP4341 and NP4342, which test the opposite direction.
                     // Procedure 45 with an empty additional code is reported here; procedure 42
                     // with 1PS is reported by NP4342.
                     return d.is(h.reqproc, {"45"}) && !d.is(h.comnatproc, {"1PS", "1TS", "3PS", "3TS"});
                 },
                 "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK unesena šifra = 45 onda u polju 37/2 mora biti unesena šifra = 1PS, 1TS,  3PS, ili 3TS."},
                {"NP4075",
                 [](auto& d) {
                     // The guarantee's number only has to contain the consignee's EORI, at any
                     // position. An empty number or an empty EORI counts as not naming the party
                     // and is reported.
                     return d.is(h.guacode, {"J0004", "J0007", "J0008", "J0009", "J0010", "J0011", "J0012"}) &&
                            !d.guaranteeNames(h.consignee.tin);
                 },
                 "EORI broj iz identifikacijskog broja instrumenta osiguranja mora biti jednak EORI broju upisanom u polje 8."},
                {"NP4076",
                 [](auto& d) {
                     // For these two codes the guarantee has to name the declarant, where NP4075
                     // looks for the consignee.
                     return d.is(h.guacode, {"J0006", "J0013"}) && !d.guaranteeNames(h.declarant.tin);
                 },
                 "EORI broj iz identifikacijskog broja instrumenta osiguranja mora biti jednak EORI broju upisanom u polje 14."},
                {"NP4089",
                 [](auto& d) {
                     // J0000 with an empty payment method is the one case let through without A, R
                     // or M. J0000 with "A" passes as well, J0000 with "X" is reported, and so is
                     // J0003 with an empty method.
                     return !(d.is(h.guacode, {"J0000"}) && d.lacks(h.taxmethpay)) &&
                            !d.is(h.taxmethpay, {"A", "R", "M"});
                 },
                 "Ako je u polju 44/1 - ŠIFRA INSTRUMENTA OSIGURANJA unesena šifra = J0000, onda se polje 47/6 ne popunjava,inače je polje 47/6 obavezno i mora biti unesena šifra = A, R ili M."},
                {"NP4091",
                 [](auto& d) {
                     // NP4089 accepts A, R or M for these codes; this rule narrows them to M.
                     // J0002 with "R" passes there and is reported here.
                     return d.is(h.guacode, {"J0002", "J0005"}) && !d.is(h.taxmethpay, {"M"});
                 },
                 "U polje 47/6 potrebno unijeti šifru M."},
                {"NP4093",
                 [](auto& d) {
                     // The counterpart of NP4091 for the codes that require R. The two lists must
                     // not share a code, or no payment method could satisfy both rules.
                     return d.is(h.guacode, {"J0003", "J0004", "J0006", "J0007", "J0008", "J0009", "J0010", "J0011",
                                             "J0012", "J0013"}) &&
                            !d.is(h.taxmethpay, {"R"});
                 },
                 "U polje 47/6 potrebno unijeti šifru R."},
                {"NP4094",
                 [](auto& d) {
                     // J0010 calls for a deferment authorisation only when the guarantee names the
                     // declarant or the consignee. For J0012 and J0013 it is always required.
                     const bool ownGuarantee = d.is(h.guacode, {"J0010"}) &&
                                               (d.guaranteeNames(h.declarant.tin) || d.guaranteeNames(h.consignee.tin));
                     // An empty authorisation is reported too, since its first three characters
                     // are not "P07". The slash is left to NP4183: "P07-1" passes here and fails
                     // there.
                     return (d.is(h.guacode, {"J0012", "J0013"}) || ownGuarantee) &&
                            d[h.paydefauthref].left(3) != "P07";
                 },
                 "U polje 48 mora biti unesen identifikacijski broj postojećeg i važećeg odobrenja o odgodi plaćanja u formatu: P07/SSSSS/BBBBBB/GGGG ."},
                {"NP4096",
                 [](auto& d) {
                     // 68 is in the list for the requested procedure but not in the one for the
                     // previous procedure, so the two lists are not interchangeable.
                     return (d.is(h.reqproc, {"07", "45", "68", "71"}) || d.is(h.prevproc, {"07", "45", "71"})) &&
                            d.lacks(h.warehtype1);
                 },
                 "Ako je u polju 37/1 - ZAHTIJEVANI POSTUPAK upisana šifra= 07, 45 68 ili 71 ili ako je u polju 37/1 - PRETHODNI POSTUPAK upisana šifra= 07, 45 ili 71, onda je podatak u polju 49/1 obavezan, inače se ne popunjava."},
                {"NP4103", [](auto& d) { return d[h.principal.tin] != d[h.declarant.tin]; },
                 "EORI broj naveden u Polju 54, mora biti jednak EORI broju osobe iz Polja 14"},
                {"NP4111",
                 [](auto& d) {
                     // Four beginnings are refused for the declarant. NP4121 lists only the first
                     // three for the consignee, and only where the consignee's country is HR.
                     return d.isAdHoc(h.declarant.tin, {"HR1111111", "HR2222222", "HR3333333", "HR4444444"});
                 },
                 "U polju 14 – DEKLARANT/ZASTUPNIK u potpolju EORI broj ne smiju se koristiti ad hoc brojevi (HR1111111, HR2222222, HR3333333, HR4444444.)"},
                {"NP4115", [](auto& d) { return d.lacks(h.gua1.refnum) && !d.is(h.guacode, {"J0000"}); },
                 "Ako je u polju 44/1 – DODATNE INFORMACIJE – INSTRUMENT OSIGURANJA unesena šifra = J0000, onda se polje 44/1 – IDENTIFIKACIJSKI BROJ ne popunjava, inače je obavezno."},
                {"NP4118", [](auto& d) { return d.lacks(h.sealsnum) != d.lacks(h.sealsid); },
                 "Ako je u potpolju BROJ PLOMBE upisan podatak = 0 onda se podatak u potpolju OZNAKA ne popunjava, inače je obavezan."},
                {"NP4121",
                 [](auto& d) {
                     // The number alone is no error: HR1111111 with a consignee in another country
                     // passes, and with an empty country as well.
                     return d.isAdHoc(h.consignee.tin, {"HR1111111", "HR2222222", "HR3333333"}) &&
                            d.is(h.consignee.ctycode, {"HR"});
                 },
                 "Ako je u polju 8 - Primatelj – EORI broj upisan ad hoc broj = HR1111111, HR2222222 ili HR3333333 onda u polju 8 – Primatelj – zemlja ne smije biti upisana šifra = HR."},
                {"NP4125", [](auto& d) { return d.is(h.taxmethpay, {"A"}) && !d.lacksAll(h.guacode, h.gua1.refnum); },
                 "Ako je u polju 44/1 – DODATNE INFORMACIJE – INSTRUMENT OSIGURANJA unesena šifra = J0000 ili J0003, onda se polje 44/1 – IDENTIFIKACIJSKI BROJ ne popunjava, inače je obavezno."},
                {"NP4139",
                 [](auto& d) {
                     // Applies only when both transport modes are 7; one of them alone raises
                     // nothing here, and an empty code for the goods presented is reported.
                     return d.is(h.brdtransmode, {"7"}) && d.is(h.inltransmode, {"7"}) && !d.is(h.gdssbmtcode, {"1"});
                 },
                 "Ako je u polju 25 i polju 26 upisan podatak = 7,onda šifra unesena u polju Roba podnesena mora biti = 1 ."},
                {"NP4140",
                 [](auto& d) {
                     // An empty code is reported as well, in addition to the message that the
                     // mandatory fields give for the same column.
                     return !d.is(h.typeofdecl2, {"A", "B", "Y", "Z", "O"});
                 },
                 "U polju 1.2 – Deklaracija, mora biti upisana jedna od sljedećih šifara: A, B, Y, Z ili O."},
                {"NP4141",
                 [](auto& d) {
                     // With NP4142 and NP4144 this ties the second part of the declaration type to
                     // the code of the goods presented: A and B take 0 or 1, Z takes 1 or 2. Y and
                     // O have no such rule here.
                     return d.is(h.typeofdecl2, {"A"}) && !d.is(h.gdssbmtcode, {"0", "1"});
                 },
                 "Ako je u polju 1.2 – Deklaracija, upisana šifra= 'A', onda u polju Roba podnesena mora biti upisana jedna od šifara: '1'.ili '0'."},
                {"NP4142",
                 [](auto& d) {
                     return d.is(h.typeofdecl2, {"B"}) && !d.is(h.gdssbmtcode, {"0", "1"});
                 },
                 "Ako je u polju 1.2 – Deklaracija, upisana šifra= 'B', onda u polju Roba podnesena mora biti upisana jedna od šifara: '1'.ili '0'."},
                {"NP4144",
                 [](auto& d) {
                     return d.is(h.typeofdecl2, {"Z"}) && !d.is(h.gdssbmtcode, {"1", "2"});
                 },
                 "Ako je u polju 1.2 – Deklaracija, upisana šifra= 'Z', onda u polju Roba podnesena mora biti upisana jedna od šifara: '1'.ili '2'."},
                {"NP4165",
                 [](auto& d) {
                     // One of the two missing is enough. Method R with J0003 and no guarantee
                     // number is reported here and by NP4115, which looks at the number whatever
                     // the payment method.
                     return d.is(h.taxmethpay, {"R", "M"}) && d.lacks(h.guacode, h.gua1.refnum);
                 },
                 "Ako je u polju 47/6 upisana šifra = R ili M, onda moraju biti upisani podaci u polju 44/1 – instrument osiguranja/šifra i identifikacijski broj, inače greška."},
                {"NP4169", [](auto& d) { return d.is(h.ctydispexpcode, {"EU"}); },
                 "U polju 15a ne može biti upisana šifra: EU."},
                {"NP4170", [](auto& d) { return isEuCty(d[h.ctyorigcode]); },
                 "U Polju 34a ne smije biti upisana jedna od sljedećih šifara: AT, BE, BG, CY, CZ, DE, DK, EE, ES, FI, FR, GB, GR, HR, HU, IE, IT, LT, LU, LV, MT, NL, PL, PT, RO, SE, SI ili SK."},
                {"NP4174",
                 [](auto& d) {
                     // The listed countries are accepted beside those that isEuCty() knows. An
                     // empty dispatch country is not in the list, so it gets no exemption from it.
                     return d.is(h.typeofdecl1, {"EU"}) &&
                            !d.is(h.ctydispexpcode, {"CH", "NO", "IS", "TR", "MK", "XS", "LI"}) &&
                            !isEuCty(d[h.ctydispexpcode]);
                 },
                 "Ako je u Polju 1.1 unesena šifra: EU, Onda u Polju 15a može biti unesena jedna od sljedećih šifara: CH, NO, IS, TR, MK, XS, LI, T, BE, BG, CY, CZ, DE, DK, EE, ES, FI, FR, GB, GR, HU, IE, IT, LT, LU, LV ili MT"},
                {"NP4180",
                 [](auto& d) {
                     // J0001 is absent from the list and is therefore reported, as is an empty
                     // code, unless the payment method is A.
                     return !d.is(h.guacode, {"J0000", "J0002", "J0003", "J0004", "J0005", "J0006", "J0007", "J0008",
                                              "J0009", "J0010", "J0011", "J0012", "J0013"}) &&
                            !d.is(h.taxmethpay, {"A"});
                 },
                 "U Polju 44/1 Dodatne informacije – Instrument osiguranja/šifra, mora biti unesena točno jedna od sljedećih šifara: J0000, J0002, J0003, J0004, J0005, J0006, J0007, J0008, J0009, J0010, J0011, J0012 ili J0013, osim ako je u Polju 47/6 unesena šifra: A."},
                {"NP4181",
                 [](auto& d) {
                     // Needs the type O and one of the two additional codes together; 1UP under
                     // type A raises nothing here.
                     return d.is(h.typeofdecl2, {"O"}) && d.is(h.comnatproc, {"1UP", "1ND"}) &&
                            !d.is(h.prevproc, {"51"});
                 },
                 "Ako je u polju 1.2 - Deklaracija, upisana šifra = 'O', i u Polje 37/2 unesena šifra: 1ND ili 1UP,onda u Polju 37/1 - Prethodni carinski postupak mora biti unesena šifra = 51, inače greška."},
                {"NP4183", [](auto& d) { return !d.lacks(h.paydefauthref) && d[h.paydefauthref].left(4) != "P07/"; },
                 "Ako je Polje 48 popunjeno,onda mora biti upisano odobrenje u formatu: P07/SSSSS/BBBBBB/GGGG, inače greška."},
                {"NP4184",
                 [](auto& d) {
                     // The reverse of NP4094: a filled authorisation needs one of the three codes
                     // that can call for one. For J0010 the guarantee's number is not examined
                     // here.
                     return !d.lacks(h.paydefauthref) && !d.is(h.guacode, {"J0010", "J0012", "J0013"});
                 },
                 "Ako je Polje 48 popunjeno, Onda u polju 44/1 - DODATNE INFORMACIJA - ŠIFRA INSTRUMENTA OSIGURANJA mora biti unesena šifra = (J0010 i upisan je identifikacijski broj instrumenta osiguranja u formatu: SSSSS/GGGG/BBBB/B2/EORI), J0012 ili J0013, inače greška."},
                {"NP4321",
                 [](auto& d) {
                     // A declaration dated 1 August 2013 is already covered; one dated the day
                     // before, or not dated, is not.
                     return d.datedFrom({2013, 8, 1}) && d.is(h.prevproc, {"51", "53"}) && d.is(h.comnatproc, {"2PO"});
                 },
                 "Ako je datum prihvata deklaracije (Polje A) veći ili jednak od 01.08.2013 i u polju 37/1 - PRETHODNI POSTUPAK je navedena šifra: 51 ili 53, onda u polje 37/2 - dodatni postupak ne smije biti upisana šifra 2PO."},
                {"NP4328",
                 [](auto& d) {
                     // Tests one direction only: procedure 68 needs one of the three additional
                     // codes, but those codes under another procedure are not reported here.
                     return d.is(h.reqproc, {"68"}) && !d.is(h.comnatproc, {"2PS", "2TS", "2PT"});
                 },
                 "Ako je u polju 37/1 – ZAHTIJEVANI POSTUPAK unesena šifra 68 onda u polju 37/2 mora biti unesena šifra = 2PS, 2TS ili 2PT i obratno"},
                {"NP4329",
                 [](auto& d) {
                     // Built on the first use and kept for later calls. It holds D01 to D29 and
                     // D51, thirty codes in all.
                     static const QStringList allowed = declarationCodes("D", 1, 29) << "D51";
                     // The additional code is trimmed by hand because this list is searched
                     // directly and not through is(). An empty code is not in the list and is
                     // reported for procedure 53.
                     return d.is(h.reqproc, {"53"}) && !allowed.contains(d[h.comnatproc].trimmed());
                 },
                 "Ako je u polju 37/1 – ZAHTIJEVANI POSTUPAK unesena šifra = „53“, onda u polju 37/2 – DODATNA ŠIFRA POSTUPKA mora biti unesena jedna od sljedećih šifara: D01, D02, D03, D04, D05, D06, D07, D08, D09, D10, D11, D12, D13, D14, D15, D16, D17, D18, D19, D20, D21, D22, D23, D24, D25, D26, D27, D28, D29 ili D51."},
                {"NP4330",
                 [](auto& d) {
                     // The valuation method may be left out only for procedure 71 with a warehouse
                     // type other than D. Type A is exempt; type D or an empty type is not.
                     const bool warehoused =
                         d.is(h.reqproc, {"71"}) && !d.lacks(h.warehtype1) && !d.is(h.warehtype1, {"D"});
                     // The date test comes first in meaning: before 1 October 2014, or without a
                     // date, a missing method raises nothing.
                     return d.datedFrom({2014, 10, 1}) && d.lacks(h.methdetval) && !warehoused;
                 },
                 "Ako je datum prihvata UCD >= 01.10.2104 2014 ONDA je Polje 43 obavezno za sve postupke osim (kada je polje 37/1 – ZAHTIJEVANI POSTUPAK = 71 ili 78 i polje 49/1 je popunjeno i različito od D)."},
                {"NP4331",
                 [](auto& d) {
                     // Both conditions must hold together. Transaction 12 with method 1 is
                     // reported, and so is method 4 with an empty transaction code.
                     return d.is(h.comnatproc, {"E02"}) && !(d.is(h.transactcode, {"12"}) && d.is(h.methdetval, {"4"}));
                 },
                 "Ako je datum prihvata UCD >= 01.10.2104 i ako je u polju 37/2 DODATNA ŠIFRA POSTUPKA upisana šifra: E02, ONDA u Polju 24 mora biti upisana šifra: 12 i u Polju 43 mora biti upisana šifra: 4, inače greška."},
                {"NP4332",
                 [](auto& d) {
                     // The same test as NP4331 for E01, kept apart so that each additional code is
                     // reported under its own rule number and text.
                     return d.is(h.comnatproc, {"E01"}) && !(d.is(h.transactcode, {"12"}) && d.is(h.methdetval, {"4"}));
                 },
                 "Ako je datum prihvata UCD >= 01.10.2104 i ako je u polju 37/2 DODATNA ŠIFRA POSTUPKA upisana šifra: E01, ONDA u Polju 24 mora biti upisana šifra: 12 i u Polju 43 mora biti upisana šifra: 4, inače greška."},
                {"NP4335", [](auto& d) { return d.is(h.ctydispexpcode, {"HR"}); },
                 "U Polju 15a ne smije biti upisana šifra: HR."},
                {"NP4336",
                 [](auto& d) {
                     // NP4013 wants the destination to be a member state; for these two procedures
                     // HR itself is refused on top of that.
                     return d.is(h.reqproc, {"42", "63"}) && d.is(h.ctydestcode, {"HR"});
                 },
                 "Ako je u polju 37/1 ZAHTIJEVANI POSTUPAK upisana šifra: 42 ili 63, onda u Polju 17a ne smije biti upisana šifra: HR."},
                {"NP4337",
                 [](auto& d) {
                     return d.is(h.ctyorigcode, {"QP", "QQ", "QR", "QS", "QU", "QV", "QW", "QX", "QY", "QZ"});
                 },
                 "U polju 34a ne smiju biti upisane šifre: QP,QQ, QR, QS, QU, QV, QW, QX, QY ili QZ. Potrebno je upisati stvarnu zemlju podrijetla. "},
                {"NP4339", [](auto& d) { return d.lacks(h.entcustoffrefnum); }, "Polje 29 mora biti popunjeno."},
                {"NP4340",
                 [](auto& d) {
                     // An additional code is required, so procedure 07 with an empty one is
                     // reported too.
                     return d.is(h.reqproc, {"07"}) && !d.is(h.comnatproc, {"1PT", "3PT"});
                 },
                 "Ako je u polju 37/1 – ZAHTIJEVANI POSTUPAK unesena šifra = 07, onda u polju 37/2 mora biti unesena šifra = 1PT ili 3PT i obratno."},
                {"NP4341",
                 [](auto& d) {
                     // 1TS may go with 42 or 45, while the codes of NP4342 may go only with 45.
                     // That is why it has a rule of its own.
                     return d.is(h.comnatproc, {"1TS"}) && !d.is(h.reqproc, {"42", "45"});
                 },
                 "Ako je u polju 37//2 unesena šifra = 1TS, onda u polju 37/1 ZAHTIJEVANI POSTUPAK mora biti unesena šifra: 42 ili 45."},
                {"NP4342",
                 [](auto& d) {
                     // Read with NP4038: 3PS under 45 satisfies both rules, 3PS under 42 breaks
                     // this one, and 45 without any of the four codes breaks the other.
                     return d.is(h.comnatproc, {"1PS", "3PS", "3TS"}) && !d.is(h.reqproc, {"45"});
                 },
                 "Ako je polju 37/2 mora biti unesena šifra = 1PS, 3PS ili 3TS, onda u polju 37/1 ZAHTIJEVANI POSTUPAK mora biti unesena šifra: 45."},
};

// Here lacks() reports when any of its columns is empty and lacksAll() only when every one is. A
// party is therefore accepted with just a name or just an EORI, while the delivery terms need
// code, place code and place name together.
const Rule<CheckedHeader> mandatoryFields[] = {
    {"", [](auto& d) { return d.lacks(h.impcustoffrefnum); }, "Polje A - CI prijave je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.typeofdecl1); }, "Polje 1.1 - Vrsta deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.typeofdecl2); }, "Polje 1.2 - Vrsta deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.totalnumitems); }, "Polje 5 - Ukupan broj stavaka je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.totalnumpackages); }, "Polje 6 - Ukupan broj pakiranja je obavezan podatak."},
    {"", [](auto& d) { return d.lacksAll(h.consignee.name, h.consignee.tin); },
     "Polje 8 - Primatelj je obavezan podatak."},
    {"", [](auto& d) { return d.lacksAll(h.declarant.name, h.declarant.tin); },
     "Polje 14 - Deklarant/Zastupnik je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.dlvtermcode, h.dlvplacecode, h.dlvplacename); },
     "Polje 20 - Uvjeti isporuke je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.transactcode); }, "Polje 24 - Vrsta posla je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.brdtransmode); }, "Polje 25 – Vrsta prijevoza na granici je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.placeofgoods); }, "Polje 30 - Mjesto robe je obavezan podatak."},
    {"", [](auto& d) { return d.lacksAll(h.principal.name, h.principal.tin); },
     "Podnositelj deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.locrefnum); }, "Lokalni referentni broj je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.decldate); }, "Datum deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.declplace); }, "Mjesto deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(h.gdssbmtcode); }, "Roba podnesena je obavezan podatak."},
};

// Stops the build when an entry is added to or lost from either table without the count being
// changed on purpose.
static_assert(std::size(nationalRules) == 50 && std::size(mandatoryFields) == 16);

} // namespace

void checkHeaderRules(Findings& findings, const Record& head, const FindingPlace& place) {
    // Both tables read this one view. A column can be tested in both, so an empty second part of
    // the declaration type gives NP4140 and then the mandatory field's message.
    const CheckedHeader checked{head};
    findings.check(nationalRules, checked);
    findings.check(mandatoryFields, checked, place);
}

} // namespace vestar
