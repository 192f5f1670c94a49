#pragma once

// A small module, "memos", built on the framework alone: a list, an editor and a data component over one table.

#include "framework/component/factory.h"
#include "support/test_support.h"

#include <QLineEdit>

namespace vestar::memo_module {

struct Memos : Table {
    Memos() : Table("memos") {}
    Text code{this, "code", 10, {.uniqueIndex = true}};
    Text title{this, "title", 40};
    Text custstatcode{this, "custstatcode", 3};
    Logical docislocked{this, "docislocked"};
    Memo tags{this, "tags"};
};
extern const Memos memos;

struct Tags : Layout {
    Tags() : Layout("memotags") {}
    Text tag{this, "tag", 10};
};
extern const Tags tags;

/// The least of a bound field: it hands its text over only when asked to, and a "?" in it is not valid.
class Entry : public QLineEdit, public Node {
public:
    explicit Entry(const Text& column);

    QString boundAlias() const override { return m_column.layout().cursorAlias(); }
    bool procDataEntry() override;
    bool valueIsValid() const override { return m_valid; }
    void resetStatus() override { m_valid = true; }

private:
    const Text& m_column;
    bool m_pending = false;
    bool m_valid = true;
};

struct Panel : QWidget, Node {};

/// The fields `code` and `title`, each on a page of its own.
struct MemoView : Panel {
    MemoView();
    Panel* titlePage = new Panel;
    Entry* code = new Entry(memos.code);
    Entry* title = new Entry(memos.title);
};

using Form = std::shared_ptr<FormController>;

/// A work area with the memos A, B and C, titled "Prva", "Druga" and "Treća".
class MemoOffice : public testing::Test {
protected:
    MemoOffice();
    ~MemoOffice() override;

    static Component data() { return doCompFactory("data", "factory", "memos"); }
    /// Shown, with its rows read.
    static Form openList();
    static Form linked(const Component& creator, const QString& key);
    /// To the control that has the form's focus.
    static void press(const Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static QStringList storedTitles();
    static void deleteReleasedForms();

    /// Links the component to this test, which notes its callbacks in `heard` as "TASK" or "TASK failed".
    void listenTo(const Component& component) { creator.link("watched", component); }
    QStringList heard;
    std::function<void(const TaskCallback&)> onCallback;
    Links creator;
};

} // namespace vestar::memo_module
