/*
 * Visits the view of a stored message for each known kind, and then the tree of the sample
 * conversation. Both tests only read, so the samples have to be in the database beforehand.
 */
#include "tour.h"

#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "g2b/tables.h"
#include "g2b/viewer/message_kinds.h"
#include "g2b/viewer/samples.h"
#include "g2b/viewer/show_message.h"

namespace vestar {
namespace {

TEST_F(Tour, MessageViews) {
    // This element is put in by hand, and the rest come from the table of kinds.
    QStringList elements{"CC015B"};
    for (const MessageKind& kind : messageKinds())
        elements << kind.element;

    const Component list = makeController<Controller>();
    Cursor stored = select(g2bmsg).orderBy(g2bmsg.uq_id).cursor(db());
    for (const QString& element : std::as_const(elements)) {
        SCOPED_TRACE(element.toStdString());
        // The opening bracket is left out of the search, so DocType>CC015B is found with or
        // without a namespace prefix.
        ASSERT_TRUE(stored.locate([&](auto& row) { return row[g2bmsg.g2bdata].contains("DocType>" + element); }));
        ASSERT_TRUE(showG2bMessage(*list, stored));
        visit(office.window("Pregled sadržaja poruke"), "poruka-" + element);
    }
}

TEST_F(Tour, MessageTree) {
    const Component list = makeController<Controller>();
    ASSERT_TRUE(showG2bMessageTree(*list, sampleConversationGuid));
    visit(office.window("Prikaz poruka"), "prikaz-poruka");
}

} // namespace
} // namespace vestar
