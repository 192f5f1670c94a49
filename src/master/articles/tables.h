#pragma once

#include "master/code_lists/tables.h"

namespace vestar {

/// The look-up of a column that holds an article's code. It gives the whole row.
inline constexpr LookupRef articleLookup{"ARTICLES", "articlecode", "DEFAULT"};

/// The values of `codelinkedto`; a free article has none.
namespace ArticleLink {
inline constexpr const char* supplier = "S";
inline constexpr const char* catalogue = "C";
} // namespace ArticleLink

/// What is known of an article. Files hold these columns in this order.
template <class Base>
struct ArticleColumns : Base {
    using Base::Base;

    Text articlecode{this, "articlecode", 40, {.caption = "Šifra", .indexed = true}};
    Text codelinkedto{this, "codelinkedto", 1, {.caption = "Veza"}};
    Text supplierid{this, "supplierid", 40, {.caption = "Šifra dobavljača"}};
    Text suppliername{this, "suppliername", 80, {.caption = "Dobavljač", .indexed = true}};
    Text catalogueid{this, "catalogueid", 10, {.caption = "Katalog", .indexed = true}};
    Text orig_name{this, "orig_name", 80, {.caption = "Naziv (orig.)"}};
    Text hr_name{this, "hr_name", 80, {.caption = "Naziv (HR)"}};
    Text meacode{this, "meacode", 2, {.caption = "Šifra mjere", .lookup = {"JEDMJE", "car_sif"}}};
    Text meacode2{this, "meacode2", 3, {.caption = "Druga šifra mjere"}};
    Text meadesc{this, "meadesc", 20, {.caption = "Mjera"}};
    Text commodcode{this, "commodcode", 10, {.caption = "Tarifna šifra", .lookup = {"CUSTTARIFF", "tarbr"}}};
    /// Declarations put it in place of an invoice's description of the goods.
    Text tariffname{this, "tariffname", 120, {.caption = "Uobičajeni naziv"}};
    Text mrscode{this, "mrscode", 4, {.caption = "Meursing kod"}};
    Text vataddcode{this, "vataddcode", 4, {.caption = "Dod. kod PDV-a"}};
    Text troaddcode{this, "troaddcode", 4, {.caption = "Dod. kod trošarine"}};
    Text ctyorigcode{this, "ctyorigcode", 2, {.caption = "Podrijetlo", .lookup = countryLookup}};
    Text ctyorigname{this, "ctyorigname", 40, {.caption = "Zemlja podrijetla"}};
    Text taxcode{this, "taxcode", 10, {.caption = "Šifra poreza"}};
    Number taxrate{this, "taxrate", 6, 2, {.caption = "Stopa poreza"}};
    Number nettomasscoef{this, "nettomasscoef", 15, 6, {.caption = "Težina / 1"}};
    /// From the invoiced quantity to the quantity in the supplementary unit.
    Number sumeacoef{this, "sumeacoef", 15, 6, {.caption = "Količina/1"}};
    Text sumeacode{this, "sumeacode", 4, {.caption = "Šifra pos. jed.", .lookup = {"TARIC_MEA_UNT", "sucode"}}};
    Text sumeadesc{this, "sumeadesc", 20, {.caption = "Posebna jedinica"}};
};

/// An article is known by its code together with its catalogue or its supplier's name. Nothing enforces that.
struct Articles : ArticleColumns<Table> {
    Articles() : ArticleColumns("articles") {}
};
extern const Articles articles;

/// The rows of a file that wait for the operator's approval.
struct ImportedArticles : ArticleColumns<Layout> {
    ImportedArticles() : ArticleColumns("curarticles", "curarticles") {}
    Logical newarticle{this, "newarticle", {.caption = "Novi"}}; ///< no stored article matches it
    Logical leftout{this, "leftout", {.caption = "Izostavi"}};
};
extern const ImportedArticles importedArticles;

/// The columns of `articles` without the record keys.
std::vector<ColumnSpec> articleFileColumns();

} // namespace vestar
