/*
 * Sets up the fulfilment documents' list and form over aisgdmrp. The list is a master grid of
 * documents with a grid of g2bmsg rows beneath it, and the two are tied by MRN alone, so documents
 * that share an MRN show the same messages. The form works on one document and offers the CC423
 * command once that is saved.
 */
#include "import/fulfilment/factory.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "g2b/tables.h"
#include "import/fulfilment/editor.h"
#include "import/fulfilment/list.h"
#include "import/fulfilment/model.h"
#include "import/fulfilment/tables.h"
#include "platform/sql/conditions.h"

namespace vestar {
namespace {

/// The messages under the current document's MRN; a document without one has none.
Source messagesOfDocument() {
    // The MRN is trimmed before the test, so one made up of spaces counts as empty. Without the
    // noRows branch, an empty MRN would be compared as a value and could bring up messages that
    // have no MRN themselves.
    const auto withItsMrn = [](const Record& document) {
        const QString mrn = document[aisgdmrp.movrefnum].trimmed();
        return mrn.isEmpty() ? noRows() : equals(g2bmsg.movrefnum, mrn);
    };
    return followerSource(g2bmsg, aisgdmrp, withItsMrn)
        .columns({g2bmsg.doctype, g2bmsg.msgname, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.docuuid, g2bmsg.corid,
                  g2bmsg.crtstamp, g2bmsg.crdevice})
        .orderBy({g2bmsg.uq_id})
        .limit(200);
}

struct FulfilmentFactory : StandardFactory {
    FulfilmentFactory() : StandardFactory(aisgdmrp, "AIS - Ispunjenje uvjeta") {
        // The model and its sources are set once for the factory; the list below names sources of
        // its own, the editor does not.
        setDocument<FulfilmentModel>(fulfilmentSources());
        // Descending order decides what the limit leaves out: with 620 documents, the 500 highest
        // docrefnum values are read and the 120 lowest are not.
        viewer()
            .from({tableSource(aisgdmrp).orderBy({descending(aisgdmrp.docrefnum)}).limit(500).readOnly(),
                   messagesOfDocument()})
            .controlledBy<FulfilmentList>()
            .commands({"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdreloadg2b", "|", "cmdexpxml", "|",
                       "cmdexpg2b_cc423", "|", "cmdg2bmsgview"})
            .columns({aisgdmrp.docrefnum, aisgdmrp.docdate, aisgdmrp.movrefnum})
            .detailGrid(g2bmsg, "gridg2bmsg",
                        {g2bmsg.doctype, GridColumn(g2bmsg.msgname).pixelsWide(222), g2bmsg.locrefnum, g2bmsg.movrefnum,
                         g2bmsg.docuuid, g2bmsg.corid, g2bmsg.crtstamp, g2bmsg.crdevice});
        editor()
            .controlledBy<FulfilmentEditor>()
            .shownIn<FulfilmentView>()
            .linkOwn("export", "data")
            .addCommands({"|", Command("cmdexpg2b_cc423").whenSaved()});
    }
};

} // namespace

void installFulfilment(Registry& registry) {
    registry.addFactory<FulfilmentFactory>("ais.gdmrpfactory");
}

} // namespace vestar
