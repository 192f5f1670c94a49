#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The older forms' own users, apart from the office's operators. `pwd` holds a salted hash; a row that still holds
/// a password in the clear is accepted once and then given its hash.
struct KtvUser : Table {
    KtvUser() : Table("ktvuser") {}
    Text korisnik{this, "korisnik", 8, {.caption = "Šifra korisnika", .indexed = true}};
    Text usrname{this, "usrname", 16, {.caption = "Korisničko ime", .indexed = true}};
    Text pwd{this, "pwd", 128, {.caption = "Šifra", .secret = true}};
    Text ime{this, "ime", 30, {.caption = "Ime"}};
    Text prezime{this, "prezime", 30, {.caption = "Prezime"}};
    Blob foto{this, "foto", {.caption = "Slika"}};
    Text prigrupa{this, "prigrupa", 8, {.caption = "Primarna grupa"}};
    Logical admin{this, "admin", {.caption = "Administrator"}};
    /// Tables that the user may not change, separated by ";".
    Memo tableprop{this, "tableprop", {.caption = "Zabranjene tablice"}};
    Text tip_upd{this, "tip_upd", 1, {.caption = "Tip_upd"}};
    DateTime datum_upd{this, "datum_upd", {.caption = "Datum_upd"}};
};
extern const KtvUser ktvuser;

/// One row for each group that a user belongs to.
struct GrupUser : Table {
    GrupUser() : Table("grupuser") {}
    Text sifkorisnika{this, "sifkorisnika", 8, {.caption = "Korisnik", .indexed = true}};
    Text sifkornivo{this, "sifkornivo", 8, {.caption = "Grupa"}};
};
extern const GrupUser grupuser;

struct KorNivo : Table {
    KorNivo() : Table("kornivo") {}
    Text sifkornivo{this, "sifkornivo", 8, {.caption = "Šifra grupe", .indexed = true}};
    Text naziv{this, "naziv", 40, {.caption = "Naziv grupe"}};
};
extern const KorNivo kornivo;

/// A folder of the folder tree, with its owner, group and rights.
struct VFolder : Table {
    VFolder() : Table("vfolder") {}
    Text treekey{this, "treekey", 32, {.caption = "Ključ", .indexed = true}};
    Text treeparent{this, "treeparent", 32, {.caption = "Nadređena mapa", .indexed = true}};
    Text treetext{this, "treetext", 60, {.caption = "Mapa"}};
    Integer nbar{this, "nbar", {.caption = "Redoslijed"}};
    Integer rstatus{this, "rstatus", {.caption = "Status"}};
    Text owner_id{this, "owner_id", 8, {.caption = "Šifra vlasnika"}};
    Text sifkornivo{this, "sifkornivo", 8, {.caption = "Grupa"}};
    Text naziv_kornivo{this, "naziv_kornivo", 40, {.caption = "Naziv grupe"}};
    /// Owner, group and everybody else, each new, read, edit and delete: "1" or "0".
    Text permissions{this, "permissions", 12, {.caption = "Ovlasti"}};
    Text korisnik{this, "korisnik", 8, {.caption = "Korisnik"}};
    Text tip_upd{this, "tip_upd", 1, {.caption = "Tip_upd"}};
    DateTime datum_upd{this, "datum_upd", {.caption = "Datum_upd"}};
};
extern const VFolder vfolder;

} // namespace vestar
