/*
 * Describes the office's tables as objects whose members are the columns, so that queries, row
 * access, lists and forms share one statement of each name, width and caption. The tables refer to
 * one another by plain text ids: operateri.posl_id and devices.ou_id hold a unit's posl_id, and
 * profiles.owner_id holds an operator's oper_id. loadSessionContext() follows these ids at login,
 * from the operator to the unit, the workstation and the profile. The code works with the one
 * const object of each table declared at the end.
 */
#pragma once

#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"

namespace vestar {

// Shared by the columns that name a unit. They are 10 wide like poslovnice.posl_id, and the widths
// must change together, or a longer id would not fit where it is referred to.
inline constexpr LookupRef unitLookup{"POSLOVNICA_ID", "posl_id"};

/// The office's own firm: one row.
struct Company : Table {
    // Nothing here enforces the single row; loadCompany() takes the oldest one and ignores others.
    Company() : Table("company") {}
    Text naziv{this, "naziv", 40, {.caption = "Naziv"}};
    // An OIB has 11 digits, so a country prefix has no room here.
    Text oib{this, "oib", 11, {.caption = "OIB"}};
    Text por_br{this, "por_br", 15, {.caption = "Por. br."}};
    Text sif_carobv{this, "sif_carobv", 8, {.caption = "Šif. CURH"}};

    Memo sjedadr{this, "sjedadr", {.caption = "Adresa sjedišta"}};
    Text sjedpb{this, "sjedpb", 5, {.caption = "Pošt. broj"}};
    Text sjedmje{this, "sjedmje", 30, {.caption = "Mjesto"}};
    Text sjedpokr{this, "sjedpokr", 20, {.caption = "Županija"}};
    Memo dostadr{this, "dostadr", {.caption = "Poslovna adresa"}};
    Text dostpb{this, "dostpb", 5, {.caption = "Pošt. broj (posl.)"}};
    Text dostmje{this, "dostmje", 30, {.caption = "Mjesto (posl.)"}};
    Text dostpokr{this, "dostpokr", 20, {.caption = "Županija (posl.)"}};
    // Holds the code, while `drzava` keeps the name as text of its own: a new work area starts
    // with "HR" and "Hrvatska".
    Text sif_drzave{this, "sif_drzave", 3, {.caption = "Država", .lookup = countryLookup}};
    Text drzava{this, "drzava", 30, {.caption = "Naziv države"}};

    Text sifdjel{this, "sifdjel", 8, {.caption = "Djelatnost"}};
    // A Croatian IBAN fills the 21 characters exactly; IBANs of some other countries are longer.
    Text zirorn{this, "zirorn", 21, {.caption = "IBAN (1)"}};
    Text zirorn2{this, "zirorn2", 21, {.caption = "IBAN (2)"}};
    Text osoba_1{this, "osoba_1", 40, {.caption = "Odgovorna osoba"}};
    Text tel_1{this, "tel_1", 30, {.caption = "Tel."}};
    Text fax_1{this, "fax_1", 30, {.caption = "Fax."}};
    Text osoba_2{this, "osoba_2", 40, {.caption = "Odgovorna osoba (2)"}};
    Text tel_2{this, "tel_2", 30, {.caption = "Tel. (2)"}};
    Text fax_2{this, "fax_2", 30, {.caption = "Fax. (2)"}};
    Text ovlpriodo{this, "ovlpriodo", 10, {.caption = "Povl. stat."}};

    Text guarefnum{this, "guarefnum", 17, {.caption = "Redovno (GRN)"}};
    Text guarefnumsg{this, "guarefnumsg", 17, {.caption = "Za osjetljivu robu (GRN)"}};
    Logical invatregime{this, "invatregime", {.caption = "U sustavu PDV-a"}};
    Logical infisregime{this, "infisregime", {.caption = "Obveznik fiskalizacije"}};
    Date infisfrom{this, "infisfrom", {.caption = "Fiskalizacija od"}};
    Memo sudreg{this, "sudreg", {.caption = "Podaci o registraciji"}};
    Memo uprava{this, "uprava", {.caption = "Uprava"}};
    Memo temkap{this, "temkap", {.caption = "Temeljni kapital"}};
    Memo addinfo{this, "addinfo", {.caption = "Dodatne informacije"}};

    // The two passwords are stored sealed.
    Logical gsitestmode{this, "gsitestmode", {.caption = "GSI test"}};
    Text gsiusr{this, "gsiusr", 50, {.caption = "GSI korisnik"}};
    // Sized for the sealed text, which takes more room than the password in it.
    Text gsipwd{this, "gsipwd", 250, {.caption = "GSI lozinka", .secret = true}};
    Logical einvtestmode{this, "einvtestmode", {.caption = "eRačun test"}};
    Text einvusr{this, "einvusr", 50, {.caption = "eRačun korisnik"}};
    Text einvpwd{this, "einvpwd", 250, {.caption = "eRačun lozinka", .secret = true}};

    Logical guaauthcheck{this, "guaauthcheck", {.caption = "Autorizacija jamstva"}};
    Text dispprovobl{this, "dispprovobl", 20, {.caption = "Oblik dispozicije"}};
    Logical gdinvoldeditor{this, "gdinvoldeditor", {.caption = "Stariji unos računa"}};
    Logical useswfm{this, "useswfm", {.caption = "Vanjsko praćenje pozicija"}};
    // listedCodes() parts this text at commas, semicolons and blanks. With codes of four
    // characters and single commas, 20 codes take 80 + 19 = 99 of the 100 characters, and a 21st
    // does not fit.
    Text retiredacccodes{this, "retiredacccodes", 100, {.caption = "Povučene pristupne šifre"}};
    Memo nctsdata{this, "nctsdata", {.caption = "NCTS postavke"}}; ///< rows as XML, with the column `lrnpref`
};

/// Business units, which are also the premises of fiscalisation.
struct Poslovnice : Table {
    Poslovnice() : Table("poslovnice") {}
    // Operators and workstations refer to a unit by this id, so changing it in a unit's row alone
    // leaves them pointing at nothing.
    CodeColumn posl_id{this, "posl_id", 10};
    Text naziv{this, "naziv", 60, {.caption = "Naziv"}};
    // The unit editor composes this from the three columns below. The longest result is 100 + 1 +
    // 4 + 4 = 109 characters, so widening a part means widening this as well.
    Text adresa{this, "adresa", 110, {.caption = "Adresa"}};
    // The parts are kept besides the whole address because the fiscal registration sends them
    // separately.
    Text street{this, "street", 100, {.caption = "Ulica"}};
    Text housenum{this, "housenum", 4, {.caption = "Kućni broj"}};
    Text housenumsuff{this, "housenumsuff", 4, {.caption = "Dodatak broju"}};
    Text postbr{this, "postbr", 12, {.caption = "Pošt. broj"}};
    Text mjesto{this, "mjesto", 35, {.caption = "Mjesto"}};
    Text opcina{this, "opcina", 35, {.caption = "Općina"}};
    Text tel1{this, "tel1", 30, {.caption = "Tel."}};
    Text fax1{this, "fax1", 30, {.caption = "Fax."}};
    // A customs office's reference number has 8 characters, beginning with the two letters of its
    // country.
    Text declcustoffrefnum{this, "declcustoffrefnum", 8, {.caption = "Matična CI", .lookup = customsOfficeLookup}};
    Text declcustoffname{this, "declcustoffname", 100, {.caption = "Naziv CI"}};
    // Not for bookkeeping alone: the fiscal registration sends it as the mark of the premises.
    Text accntcode{this, "accntcode", 10, {.caption = "Šifra u računovodstvu"}};
    Text fisworktime{this, "fisworktime", 250, {.caption = "Radno vrijeme"}};
    Date fisvalidfrom{this, "fisvalidfrom", {.caption = "Prijavljen od"}};
    // Set by the "FISKAL" task once the registration was accepted; the editor has no field for it.
    Logical fisreportdone{this, "fisreportdone", {.caption = "Prijavljen"}};
};

struct Operateri : Table {
    Operateri() : Table("operateri") {}
    CodeColumn oper_id{this, "oper_id", 10, "ID korisnika"};
    // OperatorModel checks the trimmed name once more before a save, as the flags alone are not
    // enough.
    Text loginname{this, "loginname", 30, {.caption = "Ime za prijavu", .required = true, .mustBeUnique = true}};
    // Holds the typed text between the editor and OperatorModel::beforeSave(), which hashes it.
    Text sifra{this, "sifra", 128, {.caption = "Šifra", .secret = true}}; ///< a salted hash
    Text ime{this, "ime", 30, {.caption = "Ime"}};
    Text prezime{this, "prezime", 40, {.caption = "Prezime"}};
    // Decides which unit the session works in, and which unit a workstation new to the table is
    // given.
    Text posl_id{this, "posl_id", 10, {.caption = "Poslovnica", .lookup = unitLookup, .mustBeInLookup = true}};
    Logical isadmin{this, "isadmin", {.caption = "Administrator"}};
    Text oib{this, "oib", 11, {.caption = "OIB"}};
    Text fiscode{this, "fiscode", 20, {.caption = "Fiskalna oznaka"}};
    Text certstortype{this, "certstortype", 2, {.caption = "G2B certifikat"}}; ///< "AC" or "ID"
    Text emailadr{this, "emailadr", 80, {.caption = "e-mail"}};
    Text tel1{this, "tel1", 30, {.caption = "Tel."}};
    Text fax1{this, "fax1", 30, {.caption = "Fax."}};
    Text gsm{this, "gsm", 30, {.caption = "Mob."}};
    Text grupe{this, "grupe", 30, {.caption = "Grupa"}};
};

/// Workstations. Start-up adds the row of a new one.
struct Devices : Table {
    Devices() : Table("devices") {}
    // Compared with the trimmed machine id of app() at login; a value not found here adds a row.
    CodeColumn device_id{this, "device_id", 64};
    Text devicename{this, "devicename", 60, {.caption = "Naziv"}};
    Text location{this, "location", 60, {.caption = "Lokacija"}};
    // Set from the unit of the operator who first logs in on the workstation; later logins leave
    // it as it is.
    Text ou_id{this, "ou_id", 10, {.caption = "Poslovnica", .lookup = unitLookup, .mustBeInLookup = true}};
    Text fisdevcode{this, "fisdevcode", 20, {.caption = "Oznaka uređaja"}};
    Text fiscertname{this, "fiscertname", 60, {.caption = "Naziv certifikata"}};
};

/// Which settings profile an operator uses.
struct Profiles : Table {
    Profiles() : Table("profiles") {}
    // Indexed since each login searches by it. When an operator has several rows, the oldest one
    // counts.
    Text owner_id{this, "owner_id", 10, {.caption = "Korisnik", .indexed = true}};
    Text profile_id{this, "profile_id", 10, {.caption = "Profil"}};
};

/// Holds nothing but its keys.
struct ConfigTable : Table {
    ConfigTable() : Table("config") {}
};

// The order in which objects of different translation units are initialised is not fixed, so the
// initialiser of a global elsewhere must not read these tables.
extern const Company company;
extern const Poslovnice poslovnice;
extern const Operateri operateri;
extern const Devices devices;
extern const Profiles profiles;
extern const ConfigTable configTable;

} // namespace vestar
