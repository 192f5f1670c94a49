// An amendment goes when what it would carry is not what customs holds: a change of an item counts, a change saved
// while the message was on its way still goes, and a change undone again sends nothing.

#include "data/database/db.h"
#include "g2b/tables.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "platform/cursor/data_session.h"
#include "sample_declarations.h"
#include "support/customs.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

struct Road {
    const SampleDeclaration& sample;
    const char* amendment;
    const Text& carried; ///< a field of the header that the messages carry
    const char* control; ///< the same in the editor
    /// Gives the first item this goods description and saves the item alone, as the operator would.
    std::function<void(const Screen& list, const Record& head, const QString& description)> describeItem;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.sample.name;
}

void describeTransitItem(const Screen& list, const Record&, const QString& description) {
    const Screen editor = list.press("cmdedit");
    editor.page("pgitem").press("cmditemedit").fill("goodsdesc", description).key("Ctrl+S, Ctrl+S");
    editor.close();
}

void describeImportItem(const Screen&, const Record& head, const QString& description) {
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
    ASSERT_TRUE(declaration.dataRead(aisgdhead, {{"uq_id", head[aisgdhead.uq_id]}}));
    declaration.cursor(aisgditem).set(aisgditem.goodsdesc, description);
    ASSERT_TRUE(declaration.dataSave(aisgditem)) << declaration.lastError().toStdString();
}

const Road roads[] = {
    {sampleTransit, "CC013B", gdhead.declplace, "declplace", describeTransitItem},
    {sampleImport, "CC413A", aisgdhead.declplace, "ctldeclplace", describeImportItem},
};

struct Amendments : testing::TestWithParam<Road> {
    const Road& road = GetParam();
    Office office{{.rows = Rows::Sample}};
    Customs customs{office, Customs::Pin::ToBeAsked};
    const Record head = road.sample.stored();
    const QString lrn = head[road.sample.lrn];
    const Screen list = road.sample.open(office);

    QString stored(const Text& column) const {
        return select(road.sample.table).where(equals(road.sample.lrn, lrn)).first(db()).value()[column];
    }
    /// What another workstation's save of the header leaves: the field changed, and the version raised.
    void savedElsewhere(const QString& value) const {
        const Sql row = equals(road.sample.lrn, lrn);
        const qint64 version = select(road.sample.table).where(row).first(db()).value().value("docversion").integer();
        updateRows(db(), road.sample.table, {{road.carried, value}, {"docversion", version + 1}}, row);
    }
    qsizetype amendments() const {
        return std::ranges::count(customs.accepted, QString(road.amendment), &sandbox::Submission::kind);
    }
};

TEST_P(Amendments, AnItemsChangeGoesAndAChangeUndoneSendsNothing) {
    Customs::enterPin();
    list.press(road.sample.button);
    ASSERT_EQ(customs.accepted.size(), 1);

    road.describeItem(list, head, "Stolci od hrastovine");
    list.press(road.sample.button);
    ASSERT_EQ(amendments(), 1);
    EXPECT_THAT(customs.lastMessage().document, Holds(QString("Stolci od hrastovine").toUtf8()));

    // Changed and saved, then changed back and saved: the amendment would carry what customs holds.
    const QString place = stored(road.carried);
    for (const QString& value : {QString("Sesvete"), place})
        list.press("cmdedit").fill(road.control, value).press("cmdsave").close();
    script().expectMessage("Izmjena nije poslana jer carina već ima sve što bi izmjena nosila: to je poslano porukom " +
                           QString(road.amendment));
    list.press(road.sample.button);
    EXPECT_EQ(amendments(), 1);
    EXPECT_THAT(script().asked.last().text,
                Holds("Ako carina treba dobiti još nešto, ispravite to u dokumentu, snimite ga i pošaljite ponovno."));
}

TEST_P(Amendments, AChangeSavedWhileTheMessageWaitsForThePinStillGoes) {
    office.onDialog([&](Screen pin) {
        savedElsewhere("Sesvete");
        pin.fill("pin", sandbox::Credentials::cardPin).press("U redu");
    });
    list.press(road.sample.button);
    ASSERT_EQ(customs.accepted.size(), 1);
    EXPECT_THAT(customs.lastMessage().document, testing::Not(Holds("Sesvete")));
    // The row says what the message was made of, not what was stored by the time it left.
    const Record sent = select(g2bmsg).where(equals(g2bmsg.locrefnum, lrn)).first(db()).value();
    EXPECT_EQ(sent.value("docversion").integer(), head.value("docversion").integer());

    list.press(road.sample.button);
    ASSERT_EQ(amendments(), 1);
    EXPECT_THAT(customs.lastMessage().document, Holds("Sesvete"));
}

INSTANTIATE_TEST_SUITE_P(, Amendments, testing::ValuesIn(roads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.sample.name); });

} // namespace
} // namespace vestar
