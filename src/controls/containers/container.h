#pragma once

#include "controls/containers/layout.h"
#include "framework/tree/node.h"

#include <QPointer>
#include <QWidget>

namespace vestar {

class Field;

/// Widgets that lie in a container but are members of some view. Whichever is destroyed first, each is destroyed once.
class BorrowedWidgets {
public:
    BorrowedWidgets() = default;
    ~BorrowedWidgets();
    Q_DISABLE_COPY_MOVE(BorrowedWidgets)

    void add(QWidget& widget) { m_widgets.emplace_back(&widget); }

private:
    std::vector<QPointer<QWidget>> m_widgets;
};

/// The base of views and of controls made of several fields. It passes notes, tasks and the changed mark on.
///
///     struct CountryView : Container {
///         TextField code{drzave.isoa2};
///         TextField name{drzave.naziv};
///         CountryView() { setScrollingContent(Form{code, name}); }
///     };
class Container : public QWidget, public Node {
public:
    explicit Container(const QString& name = {});

    /// Lays the parts out, without a margin. Call it once.
    void setContent(const Item& content);
    /// The same with a margin, and scrolling when the parts do not fit: for a whole view.
    void setScrollingContent(const Item& content);

    /// Sees each note from below before it travels on.
    std::function<void(Note& note)> onNote;

    /// The values of the fields directly in it, under their names.
    Record value() const;
    /// Gives each of those fields that is named its value, by Field::setValue().
    void setValue(const Record& values);
    /// Locks or unlocks every field and cell in it, at any depth; see Field::setLocked().
    void setEditable(bool editable);

    /// Blue while something in it is changed.
    QColor textColour() const;

    /// A task without a parameter gets the alias of the active grid or field.
    bool passTask(Task task) override;
    void notifyParent(Note& note) override;

protected:
    /// Lays the parts out on `surface`, which is this widget or one inside it.
    void arrange(QWidget& surface, const Item& content, const QMargins& margins);

private:
    BorrowedWidgets m_borrowed;
};

/// A container in a frame with a title, which is blue while something in it is changed.
class Group : public Container {
public:
    explicit Group(const QString& title, const QString& name = {});

    QString title() const { return accessibleName(); }
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void updatedStatusChanged() override;
};

/// Every field in the node, at any depth.
std::vector<Field*> fieldsIn(const Node& node);

} // namespace vestar
