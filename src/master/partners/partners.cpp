/*
 * Registers the partners' table and a factory that joins its list, its form and its saving rule
 * under the name "imenik". The list reads rows for browsing only, the form edits a partner in
 * PartnerView, and the model gives a row without a code one before it is saved. A separate command
 * only sends a message for a controller to answer.
 */
#include "master/partners/partners.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "master/partners/code_from_name.h"
#include "master/partners/partner_view.h"

namespace vestar {
namespace {

// The rows come by name, then country, so a longer register shows its first 500 in that order.
constexpr int listedPartners = 500;

using PartnerModel = CodedByNameModel<imenik, &Imenik::skr_naziv, &Imenik::naziv>;

struct PartnerFactory : StandardFactory {
    PartnerFactory() : StandardFactory(imenik, "Imenik", {imenik.naziv}) {
        // The source also reads the code, which no grid column shows.
        viewer()
            .from({tableSource(imenik)
                       .columns({imenik.naziv, imenik.sjedadr, imenik.sjedpb, imenik.sjedmje, imenik.drzava, imenik.oib,
                                 imenik.eori, imenik.por_br, imenik.skr_naziv})
                       .orderBy({imenik.naziv, imenik.drzava})
                       .limit(listedPartners)
                       .readOnly()})
            .columns({GridColumn(imenik.oib).charactersWide(11),
                      GridColumn(imenik.naziv).titled("Naziv poduzeća").charactersWide(30),
                      GridColumn(imenik.drzava).charactersWide(20), GridColumn(imenik.sjedpb).charactersWide(7),
                      GridColumn(imenik.sjedmje).charactersWide(20), GridColumn(imenik.sjedadr).charactersWide(20),
                      GridColumn(imenik.eori).titled("EORI broj").charactersWide(17),
                      GridColumn(imenik.por_br).charactersWide(15)});
        editor().modelledBy<PartnerModel>().shownIn<PartnerView>();
    }
};

} // namespace

void installPartners(Registry& registry) {
    registry.addTables({&imenik});
    registry.addFactory<PartnerFactory>("imenik");
}

Command viewB2bPartnersCommand() {
    return Command::captioned("cmdviewb2bpartners", "Partneri").sending("VIEWB2BPARTNERS");
}

} // namespace vestar
