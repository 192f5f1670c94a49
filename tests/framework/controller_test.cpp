#include "memo_module.h"

namespace vestar::memo_module {
namespace {

using testing::ElementsAre;
using DataComponent = MemoOffice;

TEST_F(DataComponent, IsFoundByNamesInAnyCaseAndKeepsItsOwnCursors) {
    const auto widgets = QApplication::allWidgets().size();
    const Component first = doCompFactory("DATA", "Factory", "MEMOS");
    const Component second = data();
    first->execTask("RELOAD");
    second->execTask("RELOAD");
    first->execTask("MOVELAST");

    EXPECT_EQ(first->cursor()[memos.code], "C");
    EXPECT_EQ(second->cursor()[memos.code], "A");
    EXPECT_EQ(first->getAllUsed(), "ca__memos,ca__memotags");
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

TEST_F(DataComponent, UnknownNamesGiveNothing) {
    expectLoggedError("printer");
    EXPECT_FALSE(doCompFactory("printer", "factory", "memos"));
    expectLoggedError("otherfactory");
    EXPECT_FALSE(doCompFactory("data", "otherfactory", "memos"));
    script().expectMessage("nije instaliran");
    EXPECT_FALSE(doCompFactory("viewer", "factory", "aes"));
}

TEST_F(DataComponent, AddsSavesAndDeletesWithOneCallbackATask) {
    const Component memo = data();
    listenTo(memo);
    Record key;
    onCallback = [&](const TaskCallback& callback) { key = callback.objId; };

    memo->execTask(" new ");
    EXPECT_FALSE(memo->canNavigate({}));
    memo->cursor().assign({{memos.code, "D"}, {memos.title, "Četvrta"}});
    memo->execTask("save");
    EXPECT_TRUE(memo->canNavigate({}));
    EXPECT_EQ(key, (Record{{memos.uq_id, 4}}));
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Druga", "Treća", "Četvrta"));

    memo->execTask("DELETE", {{memos.uq_id, 2}});
    memo->execTask("SENDG2B");
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Treća", "Četvrta"));
    EXPECT_THAT(heard, ElementsAre("NEW", "SAVE", "DELETE", "SENDG2B"));
}

TEST_F(DataComponent, AKeyWithoutKeyFieldsMeansTheCurrentRow) {
    const Component memo = data();
    EXPECT_FALSE(memo->execTask("DELETE"));
    EXPECT_FALSE(memo->execTask("EDIT"));
    EXPECT_FALSE(memo->execTask("DATALOCK"));
    EXPECT_TRUE(memo->cursor().isEmpty());

    memo->execTask("RELOAD");
    memo->execTask("MOVENEXT");
    EXPECT_TRUE(memo->execTask("DELETE", {{"Alias", "ca__memos"}}));
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Treća"));
}

TEST_F(DataComponent, ATaskInsideATaskIsDroppedButOneFromTheCallbackRuns) {
    const Component memo = data();
    listenTo(memo);
    memo->onTask("OUTER", [&] {
        EXPECT_EQ(memo->currentTaskName(), "OUTER");
        EXPECT_FALSE(memo->execTask("RELOAD"));
    });
    onCallback = [&](const TaskCallback& callback) {
        EXPECT_EQ(memo->currentTaskName(), "");
        if (callback.task == "OUTER")
            callback.id.execTask("MOVELAST");
    };
    memo->execTask("outer");

    EXPECT_THAT(heard, ElementsAre("OUTER", "MOVELAST"));
    EXPECT_TRUE(memo->cursor().isEmpty());
}

TEST_F(DataComponent, ATaskThatThrowsIsLoggedToldAndCalledBack) {
    const Component memo = data();
    listenTo(memo);
    memo->onTask("SEND", [] { throw Error("Servis ne odgovara."); });
    expectLoggedError("Servis ne odgovara.");
    script().expectMessage("Servis ne odgovara.");

    EXPECT_FALSE(memo->execTask("SEND"));
    EXPECT_TRUE(memo->execTask("RELOAD"));
    EXPECT_THAT(heard, ElementsAre("SEND failed", "RELOAD"));
}

TEST_F(DataComponent, EndsInsideItsOwnTaskEvenAsTheLastHolderGoes) {
    listenTo(data());
    const std::weak_ptr<Controller> memo = creator.find("watched");
    Controller* bare = memo.lock().get();
    bare->execTask("EXIT");

    EXPECT_THAT(heard, ElementsAre("EXIT"));
    EXPECT_TRUE(memo.expired());
}

TEST_F(DataComponent, MayEndItsCreatorFromTheCallback) {
    std::unique_ptr<Links> owner;
    owner = std::make_unique<Links>([&](const TaskCallback&) { owner.reset(); });
    owner->link("data", data());
    const std::weak_ptr<Controller> memo = owner->find("data");
    Controller* bare = memo.lock().get();

    EXPECT_TRUE(bare->execTask("RELOAD"));
    EXPECT_TRUE(memo.expired());
}

TEST_F(DataComponent, ACircleOfLinksEndsWithAnyOfItsMembers) {
    Component first = data();
    first->links().link("next", data());
    const std::weak_ptr<Controller> held[] = {first, first->links().find("next")};
    first->links().find("next")->links().link("back", first);

    first->execTask("EXIT");
    EXPECT_FALSE(first->execTask("RELOAD"));
    first.reset();
    EXPECT_TRUE(held[0].expired() && held[1].expired());
}

TEST_F(DataComponent, OneHeldBesideTheLiveOneCallsBackUnderTheKeyAndLeavesAsItEnds) {
    QStringList reports;
    Links owner([&](const TaskCallback& callback) { reports << callback.key + " " + callback.task; });
    owner.link("edit", data());
    const Component live = owner.find("edit");
    const Component held = data();
    owner.hold("edit", held);

    held->execTask("RELOAD");
    EXPECT_EQ(owner.find("edit"), live) << "the key's own component is not taken over";
    EXPECT_EQ(owner.all().size(), 2);
    held->execTask("EXIT");
    EXPECT_THAT(reports, ElementsAre("edit RELOAD", "edit EXIT"));
    EXPECT_EQ(owner.all().size(), 1);
    EXPECT_EQ(owner.find("edit"), live);
}

/// Notes which hooks ran, and refuses everything.
template <class Base>
struct Refusing : Base {
    QStringList ran;
    bool beforeAdd(const SourceRef&) override { return false; }
    bool beforeSave(const SourceRef&) override { return false; }
    bool beforeReload(const SourceRef&) override { return false; }
    void afterAdd(const SourceRef&, bool added) override { note("add", added); }
    void afterSave(const SourceRef&, bool saved) override { note("save", saved); }
    bool afterReload(const SourceRef&, bool reloaded) override { return note("reload", reloaded); }

    bool note(const QString& hook, bool succeeded) {
        EXPECT_FALSE(succeeded);
        ran << hook;
        return true;
    }
    QStringList tryEverything() {
        this->attachModel(std::make_unique<Model>(this->session(), Sources{tableSource(memos)}));
        for (const char* task : {"NEW", "SAVE", "RELOAD"})
            EXPECT_FALSE(this->execTask(task)) << task;
        EXPECT_TRUE(this->cursor().isEmpty());
        EXPECT_EQ(this->dataManMode(), DataManMode::Browse);
        return ran;
    }
};

TEST_F(DataComponent, ARefusalStopsTheOperationAndOnlyAFormHearsOfEach) {
    EXPECT_THAT(makeController<Refusing<Controller>>()->tryEverything(), ElementsAre("save"));
    EXPECT_THAT(makeController<Refusing<FormController>>()->tryEverything(), ElementsAre("add", "save", "reload"));
}

TEST_F(DataComponent, ItsEditorFollowsTheRow) {
    const Component memo = data();
    memo->links().addExternal("edit", {"memos", "editor"});
    memo->execTask("RELOAD");
    memo->execTask("EDIT");
    memo->execTask("MOVELAST");
    Note moved{Note::RowChange, nullptr, {{"alias", "CA__MEMOS"}}};
    memo->notifyParent(moved);

    EXPECT_EQ(linked(memo, "edit")->cursor()[memos.code], "C");
}

TEST(GetItem, CountsFromOne) {
    EXPECT_EQ(getItem("a; b \r\nc", 0), "a");
    EXPECT_EQ(getItem("a; b \r\nc", 2), "b");
    EXPECT_EQ(getItem("a; b \r\nc", 3), "c");
    EXPECT_EQ(getItem("a;b", 5), std::nullopt);
}

} // namespace
} // namespace vestar::memo_module
