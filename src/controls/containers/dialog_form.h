#pragma once

#include "controls/commands/button.h"
#include "controls/containers/container.h"
#include "platform/cursor/data_session.h"

#include <QDialog>

class QBoxLayout;

namespace vestar {

/// A modal form that hands a result back. Its fields are unbound, or bound to cursors of its own session().
///
///     DialogForm dialog("Razlog poništenja");
///     EditField reason{ColumnSpec{"cancelreason", ColumnType::Memo}};
///     dialog.setContent(reason);
///     dialog.addAcceptButton("U redu");
///     dialog.addCancelButton();
///     Record result;
///     if (dialog.run(result))
///         cancel(result.at("cancelreason").text());
class DialogForm : public QDialog, public Node {
public:
    explicit DialogForm(const QString& caption);

    void setContent(const Item& content);
    DataSession& session() { return m_session; }

    // Buttons stand under the content, in the order in which they were added.

    Button& addButton(const QString& name, const QString& caption, std::function<void()> onClick);
    /// The default button. It closes the form unless a field is invalid or `onAccept` refuses.
    Button& addAcceptButton(const QString& caption = "U redu", const QString& name = "cmdok");
    /// Does what Esc does.
    Button& addCancelButton(const QString& caption = "Odustani", const QString& name = "cmdcancel");

    /// The last check, and the place to add to retValObject(). False keeps the form open.
    std::function<bool()> onAccept;
    /// Sees the notes of its fields and grids.
    std::function<void(Note& note)> onNote;

    /// The result. Accepting adds the value of each field under its name.
    Record& retValObject() { return *m_result; }
    /// Shows the form and waits. True when it was accepted.
    bool run();
    /// The same, with the caller's record as retValObject().
    bool run(Record& retValObject);

    void accept() override;
    void done(int result) override;
    Cursor* findCursor(const QString& alias) const override { return m_session.find(alias); }
    bool canNavigate(const QString&) const override { return true; }
    void notifyParent(Note& note) override;

private:
    DataSession m_session;
    Record m_ownResult;
    Record* m_result = &m_ownResult;
    Container* m_body;
    QBoxLayout* m_buttons;
};

} // namespace vestar
