#include "inspection/sanitary/factory.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "inspection/sanitary/editor.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"

namespace vestar {
namespace {

struct SanitaryFactory : StandardFactory {
    SanitaryFactory() : StandardFactory(gdsanhead, "Sanitarni", {descending(gdsanhead.docdate)}) {
        viewer().columns({gdsanhead.docrefnum, gdsanhead.consignor.name, gdsanhead.consignee.name, gdsanhead.docdate,
                          gdsanhead.gdlocrefnum, gdsanhead.declcustoffrefnum, gdsanhead.gsirefnum});
        editor().controlledBy<SanitaryEditor>().shownIn<SanitaryView>();
        setDocument<SanitaryModel>(sanitarySources());
        data().controlledBy<SanitaryData>();
    }
};

} // namespace

SanitaryData::SanitaryData() {
    onTask("GSI_SUBMIT", [this] {
        m_retVal = modelAs<SanitaryModel>().gsiSubmit();
        return true;
    });
}

void installSanitaryRequests(Registry& registry) {
    registry.addTables({&gdsanhead, &gdsanitem});
    registry.addFactory<SanitaryFactory>("gdsan");
}

} // namespace vestar
