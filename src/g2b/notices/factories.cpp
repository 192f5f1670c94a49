/*
 * Registers three factories of message lists by name. Two make a list of a single `doctype`; the
 * third hands RequestFactory a filled-in RequestKind, from which it builds the list of CC582
 * requests with their declarations and answers.
 */
#include "g2b/notices/factories.h"

#include "framework/component/registry.h"
#include "g2b/lists/status_style.h"
#include "g2b/notices/request_factory.h"
#include "g2b/tables.h"
#include "g2b/viewer/factory.h"
#include "g2b/writing/envelope.h"
#include "outside/customs/tables.h"

namespace vestar {
namespace {

// The condition is applied before the limit, so the list holds up to 50 messages of its kind
// however many newer ones of other kinds are stored.
struct OneKindFactory : MessageFactory {
    explicit OneKindFactory(const char* doctype) {
        viewer().from({newestMessages().where(equals(g2bmsg.doctype, doctype)).limit(50)});
    }
};

// The join keeps references into `aesgdhead` and `aesgdmrp`, not copies, so those tables must
// outlive the lists. The parties have to be columns of `aesgdhead`, the declaration side of the
// join.
RequestKind nonExitRequests() {
    return {
        .enquiry = nonExitEnquiry,
        .caption = "Zahtjevi za informacijama o nepotvrđenim izlazima",
        .appId = exportApplication.appId,
        .sentKinds = {"CC515", "CC513", "CC514", "CC583", "CC507"},
        .answerButton =
            Command::pictured("cmdnew583", "new", "Pruži informacije o nepotvrđenom izlazu (IE583)").titled("IE583"),
        .join = {aesgdhead, aesgdmrp},
        .parties = {aesgdhead.exportername, aesgdhead.consigneename, aesgdhead.expcustoffrefnum,
                    aesgdhead.extcustoffrefnum},
        .statusStyle = exportStatusStyle};
}

} // namespace

void installNoticeLists(Registry& registry) {
    registry.addFactory<OneKindFactory>("g2bmsg.factorycc043", "CC043");
    registry.addFactory<OneKindFactory>("g2bmsg.factorycc025", "CC025");
    registry.addFactory("g2bmsg.factorycc582", [] { return std::make_unique<RequestFactory>(nonExitRequests()); });
}

} // namespace vestar
