/*
 * Sets up the "memos" module and the fixture built on it: every test gets a new registry and an
 * in-memory SQLite database holding three rows. The factory joins the list, the editor and the
 * data component by links, and callbacks reach the test through `creator`. Text typed into an
 * Entry waits in the widget until procDataEntry moves it to the cursor. Registry, database and
 * lookup cache are global, so setup and teardown reset them in a set order.
 */
#include "memo_module.h"

#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/procedures/data_access.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"

#include <QTabWidget>
#include <QTest>

namespace vestar::memo_module {

const Memos memos;
const Tags tags;

Entry::Entry(const Text& column) : m_column(column) {
    // textEdited comes from the user's typing, not from setText, so filling the field by code
    // leaves nothing pending.
    connect(this, &QLineEdit::textEdited, [this] {
        m_pending = true;
        setUpdatedStatus(true, this);
    });
}

bool Entry::procDataEntry() {
    // The flag is cleared as it is read, so each edit is handed over once and later calls repeat
    // the verdict. "A?" still goes into the cursor, but the answer is false until resetStatus or
    // another edit.
    if (std::exchange(m_pending, false)) {
        m_valid = !text().contains('?');
        findCursor(boundAlias())->set(m_column, text());
    }
    return m_valid;
}

MemoView::MemoView() {
    auto* pages = new QTabWidget(this);
    title->setParent(new QWidget(titlePage));
    pages->addTab(code, "Šifra");
    pages->addTab(titlePage, "Naslov");
}

namespace {

struct MemoModel : Model {
    using Model::Model;

protected:
    bool storeStatus(const Record& parameter) override {
        const StatusParam status = StatusParam::fromRecord(parameter);
        dataRead(memos, status.key);
        cursor().set(memos.custstatcode, *status.value);
        return dataSave();
    }
};

struct MemoFactory : Factory {
    MemoFactory() {
        addComponent("viewer").controlledBy<FormController>().shownIn<QLineEdit>();
        addComponent("editor").controlledBy<FormController>().shownIn<MemoView>();
        addComponent("data").modelledBy<MemoModel>();
    }

    Sources sources(const QString&) override {
        return {tableSource(memos).orderBy({memos.code}), embeddedSource(tags, memos.tags, 0, filled(tags.tag))};
    }

    Component create(const QString& id) override {
        Component component = Factory::create(id);
        if (auto* form = dynamic_cast<FormController*>(component.get())) {
            form->setCaption("Bilješke");
            form->links().addExternal("export", sibling("data"));
        }
        if (id == "viewer") {
            component->links().addExternal("new", sibling("editor"));
            component->links().addExternal("edit", sibling("editor"));
            component->links().addExternal("delete", sibling("data"));
        }
        return component;
    }
};

} // namespace

MemoOffice::MemoOffice()
    : creator([this](const TaskCallback& callback) {
          heard << (callback.succeeded ? callback.task : callback.task + " failed");
          if (onCallback)
              onCallback(callback);
      }) {
    registry() = Registry();
    installFramework(registry());
    registry().addTables({&memos});
    registry().addFactory<MemoFactory>("Memos");

    Schema schema;
    for (const Table* table : registry().tables())
        schema.add(*table);
    connectDatabase(openSqliteInMemory());
    createMissing(db(), schema);
    // Insertion order fixes the ids: A, B and C get uq_id 1, 2 and 3, which tests use as keys.
    for (const auto& [code, title] : {std::pair{"A", "Prva"}, {"B", "Druga"}, {"C", "Treća"}})
        insertRow(db(), memos, {{memos.code, code}, {memos.title, title}});
}

MemoOffice::~MemoOffice() {
    // Links and forms are let go while the database is still connected. The cache and registry
    // follow, or this test's entries would reach the next one.
    creator.releaseAll();
    FormController::releaseAll();
    disconnectDatabase();
    dbLookup() = LookupCache();
    registry() = Registry();
}

Form MemoOffice::openList() {
    const Form list = std::static_pointer_cast<FormController>(doCompFactory("viewer", "factory", "memos"));
    list->execTask("RELOAD");
    list->show();
    return list;
}

Form MemoOffice::linked(const Component& creator, const QString& key) {
    return std::dynamic_pointer_cast<FormController>(creator->links().find(key));
}

void MemoOffice::press(const Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form->window().focusWidget(), key, modifiers);
}

QStringList MemoOffice::storedTitles() {
    QStringList titles;
    for (const Record& row : select(memos).orderBy(memos.code).rows(db()))
        titles << row[memos.title];
    return titles;
}

void MemoOffice::deleteReleasedForms() {
    // Qt holds back a deleteLater until control returns to the event loop; asking for
    // DeferredDelete by type carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vestar::memo_module
