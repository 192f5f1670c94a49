#include "g2b/module.h"

#include "app/screens.h"
#include "g2b/exchange/g2b_data.h"
#include "g2b/tables.h"

namespace vestar {
namespace {

struct MessageFactory : Factory {
    MessageFactory() { addG2bDataComponent(*this); }
};

struct MessageKindFactory : StandardFactory {
    MessageKindFactory() : StandardFactory(g2bmsgcodes, "Vrste IE poruka", {g2bmsgcodes.sifra}) {}
};

} // namespace

void installG2b(Registry& registry) {
    registry.addTables({&g2bmsg, &g2bmsgcodes});
    registry.addFactory<MessageFactory>("g2bmsg");
    registry.addFactory<MessageKindFactory>("g2bmsgcodes");
}

} // namespace vestar
