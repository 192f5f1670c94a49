#pragma once

#include "master/articles/tables.h"
#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "master/drivers/tables.h"
#include "master/office/tables.h"
#include "master/partners/tables.h"
#include "support/office.h"

namespace vestar {

/// A record of the sample office's registers, whose rows have no version: a save compares them column by column.
struct RegisterRecord {
    const char* name;
    std::function<Screen(Office&)> open; ///< its editor, with the record in it
    const Table& table;
    const DeclaredColumn& column; ///< a text that the editor changes
    Sql row;
    const char* typed; ///< into the column, which it changes
};

/// A partner, a driver, a customs office, an article, a country and the firm's own data.
inline std::vector<RegisterRecord> registerRecords() {
    return {
        {"a partner",
         [](Office& office) {
             return office.open("Imenik").select("Naziv poduzeća", "Agrovita d.o.o.").press("cmdedit");
         },
         imenik, imenik.sjedmje, equals(imenik.naziv, "Agrovita d.o.o."), "Sesvete"},
        {"a driver",
         [](Office& office) { return office.open("Vozači").select("Ime i prezime", "Ivan Barišić").press("cmdedit"); },
         vozac, vozac.mjesto, equals(vozac.vozac, "Ivan Barišić"), "Sesvete"},
        {"a customs office",
         [](Office& office) { return office.open("Carinarnice").select("Šifra", "HR041068").press("cmdedit"); }, carine,
         carine.carinarnic, equals(carine.offcode, "HR041068"), "Carinski ured Bakar"},
        {"an article", [](Office& office) { return office.open("Artikli").select("Šifra", "4720").press("cmdedit"); },
         articles, articles.hr_name, equals(articles.articlecode, "4720"), "Vijci za drvo"},
        {"the firm's own data", [](Office& office) { return office.open("Podaci o poduzeću"); }, company,
         company.sjedmje, Sql("1 = 1"), "Sesvete"},
        {"a country", [](Office& office) { return office.open("Države").select("Naziv", "Hrvatska").press("cmdedit"); },
         drzave, drzave.naziv, equals(drzave.naziv, "Hrvatska"), "Republika Hrvatska"},
    };
}

} // namespace vestar
