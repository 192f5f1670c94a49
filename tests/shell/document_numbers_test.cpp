// A document's number is drawn in the transaction of its first save. Where the server ends the draw so that another
// workstation can go on, the save fails as a step ended for another, stores nothing and keeps the edits; the next
// save draws the number again and stores the document with it.

#include "data/database/db.h"
#include "document_models.h"
#include "import/fulfilment/model.h"
#include "import/fulfilment/tables.h"
#include "inspection/phytosanitary/model.h"
#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "platform/sql/select.h"
#include "shipments/shipment/tables.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/server_ends.h"
#include "support/test_support.h"
#include "transit/declaration/model.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"
#include "transit/non_arrival/model.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

/// A document that takes its number from a counter as it is first stored, and a text of its header that is typed.
struct Numbered {
    const char* name;
    ModelMaker model;
    const Table& head;
    const DeclaredColumn& number;
    const DeclaredColumn& typed;
};

struct DocumentNumbers : BothEngines {};
ON_BOTH_ENGINES(DocumentNumbers);

TEST_P(DocumentNumbers, ADrawThatTheServerEndsFailsTheSaveInItsWordsAndTheNextSaveTakesTheNumber) {
    if (!onServer())
        GTEST_SKIP() << "only a server ends a statement for another";
    Office office{{.location = location()}};
    const Numbered documents[] = {
        {"transit declaration", modelOf<DeclarationModel>([] { return declarationSources(); }), gdhead,
         gdhead.locrefnum, gdhead.declplace},
        {"Intrastat form", modelOf<IntrastatModel>(intrastatSources), insthead, insthead.declrefnum,
         insthead.declplace},
        {"sanitary request", modelOf<SanitaryModel>(sanitarySources), gdsanhead, gdsanhead.docrefnum,
         gdsanhead.docplace},
        {"phytosanitary request", modelOf<PhytosanitaryModel>(phytosanitarySources), gdfito, gdfito.docrefnum,
         gdfito.docplace},
        {"transit non-arrival", modelOf<NonArrivalModel>(nonArrivalSources), gdmrp, gdmrp.docrefnum, gdmrp.docplace},
        {"import fulfilment", modelOf<FulfilmentModel>(fulfilmentSources), aisgdmrp, aisgdmrp.docrefnum,
         aisgdmrp.docplace},
        {"consolidated receipt", shipmentsOf(consolidatedReceipt), zbpos_z, zbpos_z.zbirpos_id, zbpos_z.docplace},
        {"single receipt", shipmentsOf(singleReceipt), zbpos_z, zbpos_z.zbirpos_id, zbpos_z.docplace},
    };
    for (const Numbered& document : documents) {
        SCOPED_TRACE(document.name);
        DataSession session;
        const std::unique_ptr<Model> model = document.model(session);
        ASSERT_TRUE(model->dataAdd());
        model->cursor().set(document.typed.name, Value("Osijek"));
        const qint64 before = select(document.head).count(db());
        {
            // Every draw of a number, and not the holds of a numbering's scope, which are counters too.
            ServerEnds ends(db(), "dbcounters", {.operation = "INSERT", .condition = "NEW.counterid NOT LIKE '#%'"});
            expectLoggedError("ended for another");
            EXPECT_FALSE(model->dataSave());
            EXPECT_EQ(ends.ended(), 1);
        }
        EXPECT_EQ(model->lastError(), "Poslužitelj baze podataka prekinuo je posao jer su drugi korisnici u isto "
                                      "vrijeme radili s istim podacima. Ponovite ga.");
        EXPECT_EQ(select(document.head).count(db()), before);
        EXPECT_EQ(model->cursor().state(), RowState::New);
        EXPECT_EQ(model->cursor().value(document.typed.name).text(), "Osijek");

        ASSERT_TRUE(model->dataSave()) << model->lastError().toStdString();
        const Record stored = select(document.head)
                                  .where(equals(document.head.uq_id, model->cursor()[document.head.uq_id]))
                                  .first(db())
                                  .value();
        EXPECT_NE(stored.value(document.number.name).text().trimmed(), "");
        EXPECT_EQ(stored.value(document.typed.name).text(), "Osijek");
    }
}

} // namespace
} // namespace vestar
