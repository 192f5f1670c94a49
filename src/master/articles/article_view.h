/*
 * Declares the editor's input fields for one article as members bound to columns of `articles`.
 * Three of them pair a code with its description and name the code-list column that describes it.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "master/articles/tables.h"
#include "master/code_lists/code_and_name.h"

namespace vestar {

/// The catalogues to choose from, by their `opis`, keeping their `sifra`; an empty entry first.
QList<Choice> catalogueChoices();

struct ArticleView : EditorView {
    ArticleView();

    CodeAndName origin{
        "Zemlja podrijetla", articles.ctyorigcode, articles.ctyorigname, drzave.naziv.name, {.format = "!"}};
    CodeAndName unit{"Mjera", articles.meacode, articles.meadesc, jedmje.tekst1.name};
    CodeAndName supplementaryUnit{"Posebna mjerna jedinica:", articles.sumeacode, articles.sumeadesc,
                                  taric_mea_unt.abbrv.name};
    ComboField catalogue{articles.catalogueid, {}, {.caption = "Katalog:"}};
    // The first entry is the empty link of a free article; the others show a word but store its
    // letter, so "Katalog" is kept as "C".
    ComboField link{articles.codelinkedto,
                    {"", {"Dobavljač", ArticleLink::supplier}, {"Katalog", ArticleLink::catalogue}},
                    {.caption = "Veza:"}};
};

} // namespace vestar
