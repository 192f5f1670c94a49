#include "intrastat/declaration/factory.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"

namespace vestar {
namespace {

Sources listSources() {
    const InstHead& h = insthead;
    return {tableSource(insthead)
                .columns({h.psiparty.name, h.psiparty.tin, h.declrefnum, h.decldate, h.typeofdecl, h.goodsflowdir,
                          h.refpermonth, h.refperyear, h.totalgoodsinvvalue, h.totalgoodsstatvalue, h.totalnettomass,
                          h.totalnumitems, h.regrefnum, h.custstatcode})
                .orderBy({descending(h.decldate), descending(h.declrefnum)})
                .limit(500)
                .readOnly()};
}

std::vector<GridColumn> listColumns() {
    const InstHead& h = insthead;
    return {h.decldate,      h.declrefnum,     h.regrefnum,          h.psiparty.name,
            h.typeofdecl,    h.goodsflowdir,   h.refpermonth,        h.refperyear,
            h.totalnumitems, h.totalnettomass, h.totalgoodsinvvalue, h.totalgoodsstatvalue};
}

struct DeclarationFactory : StandardFactory {
    DeclarationFactory() : StandardFactory(insthead, "Intrastat") {
        setDocument<IntrastatModel>(intrastatSources());
        viewer().from(listSources()).columns(listColumns());
    }
};

struct RatesFactory : StandardFactory {
    RatesFactory()
        : StandardFactory(instrates, "Intrastat tečajna lista",
                          {descending(instrates.refyear), descending(instrates.refmonth), instrates.currency}) {
        viewer().columns({instrates.refyear, instrates.refmonth, instrates.currency, instrates.rate});
    }
};

} // namespace

void installIntrastatDeclarations(Registry& registry) {
    registry.addTables({&insthead, &institem, &instinvlink, &instrates});
    registry.addFactory<DeclarationFactory>("inst");
    registry.addFactory<RatesFactory>("instrates");
}

} // namespace vestar
