#include "g2b/module.h"

#include "app/screens.h"
#include "g2b/notices/factories.h"
#include "g2b/notices/samples.h"
#include "g2b/tables.h"
#include "g2b/viewer/factory.h"
#include "g2b/viewer/samples.h"
#include "g2b/viewer/tables.h"

namespace vestar {
namespace {

struct MessageKindFactory : StandardFactory {
    MessageKindFactory() : StandardFactory(g2bmsgcodes, "Vrste IE poruka", {g2bmsgcodes.sifra}) {}
};

} // namespace

void installG2b(Registry& registry) {
    registry.addTables({&g2bmsg, &g2bmsgcodes, &g2bdatagroups, &g2bdataitems});
    registry.addFactory<MessageFactory>("g2bmsg");
    registry.addFactory<MessageKindFactory>("g2bmsgcodes");
    installNoticeLists(registry);
    registry.addSampleMaker(addSampleMessages);
    registry.addSampleMaker(addSampleExitEnquiry);
}

} // namespace vestar
