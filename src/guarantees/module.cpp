/*
 * Registers the guarantee table and the factory that joins its document, list and editor.
 */
#include "guarantees/module.h"

#include "app/screens.h"
#include "guarantees/register/editor.h"
#include "guarantees/register/list.h"
#include "guarantees/register/model.h"

namespace vestar {
namespace {

struct GuaranteeFactory : StandardFactory {
    GuaranteeFactory() : StandardFactory(gua, "Garancije", {gua.refnum}) {
        // The document has two sources: the register table, ordered by reference, and the rows
        // embedded in its `notvaloth` column.
        setDocument<GuaranteeModel>({tableSource(gua).orderBy({gua.refnum}),
                                     embeddedSource(guanotvaloth, gua.notvaloth, 10, filled(guanotvaloth.ctycode))});
        viewer().controlledBy<GuaranteeList>().columns(
            {gua.refnum, gua.type, GridColumn(gua.valforsg).titled("Osjetljiva roba"), gua.notvalec, gua.owner.name,
             gua.refamt, gua.refamtcurr, gua.opis});
        editor().shownIn<GuaranteeView>();
    }
};

} // namespace

// The key "gua" is the name under which the registry knows the factory.
void installGuarantees(Registry& registry) {
    registry.addTables({&gua});
    registry.addFactory<GuaranteeFactory>("gua");
}

} // namespace vestar
