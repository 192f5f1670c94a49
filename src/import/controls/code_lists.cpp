/*
 * Builds the fixed choices, captions and control names that the screens of an import declaration
 * share, and three controls put together from them. Each choice pairs the text shown with the code
 * stored; all lists but the payment methods and the cost types form that pair with coded(). The
 * controls take their columns from the caller and their lists from here, so one control can serve
 * several tables. The lists are built during static initialization, so constants of other source
 * files should not be computed from them.
 */
#include "import/controls/code_lists.h"

namespace vestar {
namespace ctl {
namespace {

// Writes the code once for both halves, so the text shown and the value stored cannot disagree.
// For example coded("10", "Konačan izvoz") shows "10 - Konačan izvoz" and stores "10".
Choice coded(const QString& code, const QString& text) {
    return {code + " - " + text, code};
}

} // namespace

// These options carry no column and no list; both are given where the field is made. This one and
// the next share a caption, so only the name tells the two payment fields apart.
const FieldOptions taxMethPay{.caption = "47/6. Način plaćanja", .name = "ctltaxmethpay"};
const FieldOptions mrpTaxMethPay{.caption = "47/6. Način plaćanja", .name = "ctlmrptaxmethpay"};
const FieldOptions declarantRepCode{.caption = "Način zastupanja:", .name = "ctldeclarantrepcode"};
const FieldOptions dlvPlaceCode{.caption = "Mjesto isporuke", .name = "ctldlvplacecode"};
const FieldOptions methDetVal{.caption = "43. Metoda utvrđivanja vrijednosti", .name = "ctlmethdetval"};
// The only one of these options that takes its field out of the Tab order.
const FieldOptions gdssbmtCode{.caption = "Roba podnesena", .name = "ctlgdssbmtcode", .tabStop = false};

// Each code stands twice here, in the text and as the stored value, so a change must be made in
// both halves. T, U and V have the same wording, which leaves the leading letter as the only
// difference the user sees. O comes last, out of the alphabet. There is no blank entry, so the
// list itself offers nothing that clears a method once chosen.
const QList<Choice> importPaymentMethods{
    {"A - Plaćanje gotovinom", "A"},
    {"C - Plaćanje čekom", "C"},
    {"D - Ostalo (npr. izravnim zaduženjem sa  gotovinskog računa zastupnika)", "D"},
    {"E - Odgođeno ili naknadno plaćanje", "E"},
    {"F - Odgođeno plaćanje- carinski sustav", "F"},
    {"G - Odgođeno plaćanje - sustav PDV-a (članak 23. Šesto direktiva PDV-a)", "G"},
    {"H - Elektronski prijenos", "H"},
    {"J - Plaćanje putem uprave pošte (poštanske pošiljke) ili drugi javni sektor ili vladin odjel", "J"},
    {"K - Trošarinska kreditna nota (excise credit or rebate)", "K"},
    {"M - Garancija, uključujući gotovinski polog", "M"},
    {"P - S transakcijskog računa zastupnika", "P"},
    {"R - Garancija", "R"},
    {"S - Vlastiti jamstveni račun", "S"},
    {"T - S jamstvenog računa zastupnika", "T"},
    {"U - S jamstvenog računa zastupnika", "U"},
    {"V - S jamstvenog računa zastupnika", "V"},
    {"O - Garancija podnijeta od agencije za tržišne intervencije", "O"},
};

// Has no blank entry, unlike the delivery places below. Code 1 is the declarant acting for
// himself, 2 and 3 are direct and indirect representation.
const QList<Choice> representations{coded("1", "deklarant"), coded("2", "izravno zastupanje"),
                                    coded("3", "neizravno zastupanje")};

// The leading "" is a blank entry, which lets the user take back a choice. The codes run outwards:
// 1 for Croatia, 2 for another member state, 3 for a place outside the EU.
const QList<Choice> deliveryPlaces{"", coded("1", "teritorij Hrvatske"), coded("2", "teritorij druge zemlje članice"),
                                   coded("3", "teritorij izvan EU-a")};

// Customs law takes the valuation methods in turn, from the transaction value of the goods
// themselves down to the fallback method, and the codes follow that sequence. The article at the
// end of each text is its legal basis: 29(1) for code 1, 30(2)(a) to (d) for 2 to 5, and 31 for 6.
const QList<Choice> valuationMethods{"",
                                     coded("1", "Transakcijska vrijednost uvezene robe CZ 29(1)"),
                                     coded("2", "Transakcijska vrijednost istovjetne robe CZ 30(2)(a)"),
                                     coded("3", "Transakcijska vrijednost slične robe CZ 30(2)(b)"),
                                     coded("4", "Deduktivna metoda CZ 30(2)(c)"),
                                     coded("5", "Izračunata metoda CZ 30(2)(d)"),
                                     coded("6", "Alternativna metoda CZ 31")};

// Code 0 is an answer of its own, "not presented", and differs from the blank entry, which leaves
// the question open. Whoever reads the column must therefore compare text, as a test for a zero
// number would take both for the same. Code 3 is different again: the goods are not going to be
// presented.
const QList<Choice> goodsSubmitted{"", coded("0", "Roba nije podnesena"), coded("1", "Roba je podnesena"),
                                   coded("2", "Roba podnesena i puštena u pojednostavljenom postupku"),
                                   coded("3", "Roba se ne podnosi")};

// "EU" here stands for trade with the EFTA countries, not for trade within the Union, and "IM" for
// trade with the rest of the world. "CO" covers special measures and transitional periods.
const QList<Choice> declarationKinds{coded("IM", "trgovina izvan EU, osim EFTA"),
                                     coded("EU", "Trgovina sa zemljama EFTA"),
                                     coded("CO", "posebne mjere/prijelazno razdoblje")};

// What is now to happen to the goods. The codes are two-character text whose leading zero counts:
// "07" is not "7". Each of them also occurs in previousProcedures, but with a text kept
// separately, so a change of wording here does not reach the other list.
const QList<Choice> requestedProcedures{
    coded("00", "nema postupka"),
    coded("01", "puštanje u slobodni promet između fiskalnog teritorija"),
    coded("02", "PUP sustav povrata"),
    coded("07", "Puštanje u slob. promet uz postupak skladištenja, osim CS, gdje niti PDV niti trošarine nisu plaćene"),
    coded("40", "Puštanje robe u slobodan promet "),
    coded("41", "Stavljanje u PUP (sustav povrata)"),
    coded("42", "Puštanje u slobodan promet bez PDV-a i trošarine"),
    coded("43", "Puštanje u slobodan promet robe na koju se primjenjuju posebne mjere"),
    coded("45", "Puštanje robe u slobodan promet, te stavljanje takve robe u postupak poreznog skladištenja"),
    coded("48",
          "Puštanje u slobodan promet nadomjesne robe u okviru PVP prije nego se privremeno izvezena roba izveze"),
    coded(
        "49",
        "Unos robe iz Zajednice u svrhu domaće uporabe u okviru trgovine između dijelova carinskog područja Zajednice (vidi odredbe Direktive 2006/112/EC)"),
    coded("51", "PUP (sustav odgode)"),
    coded("53", "Uvoz u okviru PPU"),
    coded("54", "PUP (sustav odgode) u drugoj državi članici"),
    coded("61", "Ponovni uvoz uz istodobno puštanje u slobodni promet"),
    coded("63", "Ponovni uvoz uz istodobno puštanje u slobodni promet bez PDV-a"),
    coded("68", "Stavljanje robe u postupak skladištenja, osim u postupak carinskog skladištenja"),
    coded("71", "Stavljanje robe u postupak carinskog skladištenja"),
    coded("76", "Stavljanje robe namijenjene izvozu u postupak carinskog skladištenja"),
    coded("78", "Unos robe u SZ vrste II"),
    coded("91", "Postupak prerade pod carinskim nadzorom"),
    coded(
        "92",
        "Prerada pod carinskim nadzorom u drugoj državi članici (bez puštanja u slobodni promet u toj državi članici)"),
};
// What the goods were under before this declaration. Besides every code of requestedProcedures it
// holds 10, 11, 21, 22, 23, 31 and 77, which concern goods exported or stored for export and so
// can precede an import but not be requested by one. Goods sent out for processing under 21, for
// instance, can come back with 61 as the requested procedure.
const QList<Choice> previousProcedures{
    coded("00", "Nije bilo prethodnog postupka."),
    coded("01", "Puštanje u slobodni promet robe koja se istodobno ponovo otprema."),
    coded("02", "Puštanje robe u slobodan promet radi primjene postupka unutarnje proizvodnje (sustav povrata)."),
    coded("07", "Puštanje u slobodan promet uz istodobno stavljanje robe u postupak skladištenja."),
    coded("10", "Konačan izvoz"),
    coded(
        "11",
        "Izvoz dobivenih proizvoda proizvedenih iz istovrijedne robe u postupku unutarnje proizvodnje (sustav odgode) prije nego je uvozna roba stavljena u postupak."),
    coded("21", "Privremeni izvoz u okviru postupka vanjske proizvodnje"),
    coded("22", "Privremeni izvoz, osim onog na koji se odnosi šifra 21"),
    coded("23", "Privremeni izvoz s obvezom vraćanja u nepromijenjenom stanju"),
    coded("31", "Ponovni izvoz"),
    coded(
        "40",
        "Istodobno puštanje robe u slobodan promet i puštanje za domaću uporabu robe koja nije oslobođena plaćanja PDV-a."),
    coded(
        "41",
        "Istodobno puštanje robe u slobodan promet i za domaću uporabu robe koja je stavljena u postupak unutarnje proizvodnje (sustav povrata)."),
    coded(
        "42",
        "Istodobno puštanje u slobodan promet i za domaću uporabu robe koja je izuzeta plaćanja PDV-a jer je namijenjena drugoj zemlji članici, i gdje je primjenjivo, odgoda od plaćanja trošarine."),
    coded(
        "43",
        "Istodobno puštanje u slobodan promet i za domaću uporabu robe na koju se primjenjuju posebne mjere povezane s naplaćivanjem određenog iznosa tijekom prijelaznog razdoblja nakon pristupanja novih zemalja članica."),
    coded(
        "45",
        "Puštanje robe u slobodan promet i djelomično puštanje za domaću uporabu za PDV ili trošarine, te stavljanje takve robe u postupak poreznog skladištenja."),
    coded(
        "48",
        "Unos za domaću uporabu uz istodobno puštanje u slobodan promet nadomjesne robe u okviru postupka vanjske proizvodnje prije nego se privremeno izvezena roba izveze."),
    coded(
        "49",
        "Unos robe iz Zajednice u svrhu domaće uporabe u okviru trgovine između dijelova carinskog područja Zajednice (vidi odredbe Direktive 2006/112/EC)"),
    coded("51", "Postupak unutarnje proizvodnje (sustav odgode)"),
    coded("53", "Uvoz u okviru postupka privremenog uvoza"),
    coded(
        "54",
        "Unutarnja proizvodnja (sustav odgode) u drugoj državi članici (bez puštanja robe u slobodan promet u toj državi članici)."),
    coded(
        "61",
        "Ponovni uvoz uz istodobno puštanje u slobodni promet i domaću uporabu robe koja nije oslobođena od plaćanja PDV-a."),
    coded(
        "63",
        "Ponovni uvoz uz istodobno puštanje u slobodni promet i domaću uporabu robe koja je oslobođena plaćanja PDV-a jer je namijenjena drugoj zemlji članici, i gdje je primjenjivo, odgoda od plaćanja trošarine."),
    coded(
        "68",
        "uvoz s djelomičnim unosom za domaću uporabu i istodobnim puštanjem u slobodan promet robe te stavljanje robe u postupak skladištenja, osim u postupak carinskog skladištenja"),
    coded("71", "Stavljanje robe u postupak carinskog skladištenja"),
    coded(
        "76",
        "Stavljanje proizvoda ili robe namijenjene izvozu u nepromijenjenom stanju u postupak carinskog skladištenja ili u slobodnu zonu uz prethodno plaćanje izvoznih naknada."),
    coded(
        "77",
        "Stavljanje prerađenih proizvoda ili robe namijenjene izvozu nakon prerade u izvozno skladište, slobodnu zonu ili slobodno skladište uz prethodno plaćanje izvoznih naknada."),
    coded("78", "Unos robe u slobodnu zonu vrste II."),
    coded("91", "Stavljanje robe u postupak prerade pod carinskim nadzorom"),
    coded(
        "92",
        "Prerada pod carinskim nadzorom u drugoj državi članici (bez puštanja u slobodni promet u toj državi članici)."),
};
// The letters form groups. A to C are the regular, incomplete and simplified declarations, and D
// to F are their counterparts for goods not yet presented. X supplements B and E, and Y
// supplements C and F, so a declaration lodged as B is later completed by one of type X. Z is a
// supplementary declaration too, and O stands apart at the end.
const QList<Choice> declarationKindTypes{
    coded("A", "redovita deklaracija"),
    coded("B", "nepotpuna"),
    coded("C", "komercijalna isprava"),
    coded("D", "redovita/nije podnesena roba"),
    coded("E", "nepotpuna/nije podnesena roba"),
    coded("F", "kz/nije podnesena roba"),
    coded("X", "dopunska za B i E"),
    coded("Y", "dopunska za C i F"),
    coded("Z", "dopunska - kz"),
    coded("O", "Obračunska deklaracija"),
};
// The sign after the code carries meaning: CV019 to CV024 show a minus and CV025 to CV034 a plus.
// coded() always writes a minus and would show the additions as deductions, so the pairs are
// written out. Only the bare code is stored, so a calculation has to derive the sign from the code
// and not from the text.
const QList<Choice> costTypes{
    {"", ""},
    {"CV019 - Prijevozni i drugi troškovi unutar EU", "CV019"},
    {"CV020 - Troškovi izgradnje, montaže, spajanja, održavanja ili tehničke pomoći poduzeti nakon uvoza", "CV020"},
    {"CV021 - Carina i porez plaćeni u EU ili zemlji izvoza", "CV021"},
    {"CV022 - Troškovi kamata", "CV022"},
    {"CV023 - Troškovi prava reprodukcije uvezene robe u EU", "CV023"},
    {"CV024 - Kupovna provizija", "CV024"},
    {"CV025 + Fiksni iznos izračunat na način i temeljem uvjeta iz odobrenja za provedbu članka 156 Uredbe za provedbu carinskog zakonika – stavke koje se dodaju iznosu iz polja 42 (ako nisu u njemu uključene) Provizije i naknade posredovanja (osim kupovnih)",
     "CV025"},
    {"CV026 + Trošak ambalaže i pakiranja", "CV026"},
    {"CV027 + Materijali, komponente, dijelovi i sl. uključeni u uvezenu robu", "CV027"},
    {"CV028 + Alati, kalupi, matrice i sl. korišteni u proizvodnji uvezene robe", "CV028"},
    {"CV029 + Materijali korišteni u proizvodnji uvezene robe", "CV029"},
    {"CV030 + Inženjering, razvoj, crtež, dizajn i planovi i nacrti izrađeni izvan EU i neophodni u proizvodnji uvezene robe",
     "CV030"},
    {"CV031 + Licence i tantijeme", "CV031"},
    {"CV032 + Dio iznosa ostvaren preprodajom, ustupanjem ili uporabom uvezene robe koji se plaća prodavatelju",
     "CV032"},
    {"CV033 + Utovar, pretovar i troškovi prijevoza do mjesta ulaska u EU", "CV033"},
    {"CV034 + Troškovi osiguranja do mjesta", "CV034"},
};
// The last entry stores no type.
const QList<Choice> warehouseTypes{coded("A", "javno CS tip A"),
                                   coded("B", "javno CS tip B"),
                                   coded("C", "privatno CS tip C"),
                                   coded("D", "privatno CS tip D"),
                                   coded("E", "privatno CS tip E"),
                                   coded("F", "javno CS tip F"),
                                   coded("Y", "necarinsko skladište (porezno)"),
                                   coded("Z", "slobodna zona ili slobodno skladište"),
                                   coded("R", "javno CS tip I"),
                                   coded("S", "javno CS tip II"),
                                   coded("T", "javno CS tip III"),
                                   coded("U", "privatno CS "),
                                   coded("V", "prostor za privremeni smještaj robe"),
                                   ""};

} // namespace ctl

// Kind and type are separate columns that are read together: "IM" with "A" is a regular
// declaration for goods from outside the EU and EFTA. Both fields carry the same tool tip, which
// marks them as mandatory but does not enforce it.
DeclarationTypeFields::DeclarationTypeFields(const Text& kind, const Text& type)
    : Container("ctltypeofdecl"),
      fldValue1(kind, ctl::declarationKinds, {.name = "fldvalue1", .toolTip = "Obavezan podatak\nVrsta deklaracije"}),
      fldValue2(type, ctl::declarationKindTypes,
                {.name = "fldvalue2", .toolTip = "Obavezan podatak\nVrsta deklaracije"}) {
    // The conversion to Item in the header builds the same labelled row, so a change of caption,
    // field or order belongs in both places.
    setContent(Labelled{"1. Deklaracija", fldValue1, fldValue2});
}

// The first two fields offer the fixed lists, while the national code is typed freely, held to
// three characters by its mask and length. Requested and previous procedure are read as a pair: 40
// with 71 releases goods from a customs warehouse, 40 with 00 releases goods that had no earlier
// procedure.
ProcedureFields::ProcedureFields(const Text& requested, const Text& previous, const Text& national)
    : Container("ctlcustproc"), fldReqProc(requested, ctl::requestedProcedures, {.name = "fldreqproc"}),
      fldPrevProc(previous, ctl::previousProcedures, {.name = "fldprevproc"}),
      fldComNatProc(national, {.name = "fldcomnatproc", .mask = "XXX", .maxLength = 3}) {
    // Must match the conversion to Item in the header, which repeats this caption and order.
    setContent(Labelled{"37. Postupak", fldReqProc, fldPrevProc, fldComNatProc});
}

// The caption is empty because CostFields sets the field in a row directly before its amount. The
// name comes from the caller, since several of these stand side by side on one screen, such as
// "fldcvxt1type" and "fldcvxt2type".
CostTypeField::CostTypeField(const Text& column, const QString& name)
    : ComboField(column, ctl::costTypes, {.caption = "", .name = name, .tabStop = false}) {}

} // namespace vestar
