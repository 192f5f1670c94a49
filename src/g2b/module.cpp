#include "g2b/module.h"

#include "app/screens.h"
#include "g2b/notices/factories.h"
#include "g2b/notices/samples.h"
#include "g2b/tables.h"
#include "g2b/viewer/factory.h"
#include "g2b/viewer/samples.h"
#include "g2b/viewer/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/net/tls_check.h"

namespace vestar {
namespace {

struct MessageKindFactory : StandardFactory {
    MessageKindFactory() : StandardFactory(g2bmsgcodes, "Vrste IE poruka", {g2bmsgcodes.sifra}) {}
};

/// The client is built in. All that a workstation can lack for it is TLS, which Qt loads at run time.
void probeG2bClient() {
    if (!tlsAvailable("G2B klijent"))
        throw Error("G2B klijent nije dostupan.", Error::outsideComponent, {"nema podrške za TLS", "G2B"});
}

} // namespace

void installG2b(Registry& registry) {
    registry.addTables({&g2bmsg, &g2bmsgcodes, &g2blisted, &g2bdatagroups, &g2bdataitems});
    registry.addFactory<MessageFactory>("g2bmsg");
    registry.addFactory<MessageKindFactory>("g2bmsgcodes");
    installNoticeLists(registry);
    registry.addProcedure("probeG2bClient", probeG2bClient);
    registry.addSampleMaker(addSampleMessages);
    registry.addSampleMaker(addSampleExitEnquiry);
}

} // namespace vestar
