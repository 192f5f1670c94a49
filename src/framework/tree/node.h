#pragma once

#include "framework/tree/note.h"
#include "framework/tree/task.h"

#include <QKeyCombination>

#include <optional>
#include <vector>

class QWidget;

namespace vestar {

class Cursor;

/// A member of a view's tree: a field, a grid, a container, a page, a button, and the controller at the top.
///
/// A widget joins the tree by deriving from Node as well: `class Page : public QWidget, public Node`. It finds its
/// parent and children through the widget tree, skipping plain widgets and never leaving its window. The defaults
/// are those of a container, which passes everything on; a leaf overrides what it answers itself.
class Node {
public:
    Node() = default;
    virtual ~Node();
    Q_DISABLE_COPY_MOVE(Node)

    /// The widget that this node is, or a controller's window. Null for a controller without one.
    virtual QWidget* nodeWidget() const;
    Node* parentNode() const;
    std::vector<Node*> childNodes() const;
    /// The controller at the top, which answers for data sources, moves and uniqueness. Null while the
    /// node is in no controller's window.
    Controller* controller() const;

    // Up

    /// Hands a task to the controller and answers whether it ran and succeeded. A task that is given while another
    /// runs is dropped.
    bool execTask(const QString& name, const Record& parameter = {}, std::any detail = {});
    /// A task's step towards the controller. Override it to add an `Alias`.
    virtual bool passTask(Task task);
    virtual void notifyParent(Note& note);
    /// The open cursor of that alias; null when there is none. A dialog without a controller overrides it.
    virtual Cursor* findCursor(const QString& alias) const;
    /// False while the alias's current row may not be left.
    virtual bool canNavigate(const QString& alias) const;

    // Down

    virtual void notifyChildren(Note& note);
    /// Takes over what was typed into a field that has not been left yet. False when that is not valid.
    virtual bool procDataEntry();
    /// False when this node or one below holds an invalid value.
    virtual bool valueIsValid() const;
    /// Forgets failed validations here and below, because other data is shown now.
    virtual void resetStatus();
    /// Brings what does not follow a cursor by itself up to date, here and below.
    virtual void refreshNode();
    /// Releases the components that this node and those below have created (see Links).
    virtual void releaseLinkedObject();
    /// Tells this node and those below that the controller's cursors are open and may be bound to. It can come
    /// more than once.
    virtual void bindControls();

    // Both ways

    /// True climbs to the controller; false clears this node and everything below.
    virtual void setUpdatedStatus(bool updated, Node* sender);
    bool isUpdated() const { return m_updated; }

    // About this node

    /// The alias of the cursor that it shows; "" for a container and an unbound field.
    virtual QString boundAlias() const { return {}; }
    /// The innermost node below this one that has the focus, or had it last. Null when there is none.
    Node* activeNode() const;
    /// The alias that the active node, or the nearest bound node around it, shows; else "".
    QString activeAlias() const;
    /// True keeps a key from the controller's key table while the focus is in this node: Esc in a cell editor.
    virtual bool claimsKey(QKeyCombination) const { return false; }

    /// The key of a button and the task that pressing it sends.
    struct Press {
        QKeyCombination key;
        QString task;
        Record parameter;
    };
    /// For a button that has a key and sends a task; nothing for any other node. While such a button is disabled or
    /// hidden, a key of its form's table that would send the same task does nothing (see FormController).
    virtual std::optional<Press> press() const { return std::nullopt; }
    /// Whether the node moves through its cursor by itself instead of asking the controller.
    bool localNavigation() const { return m_localNavigation; }
    void setLocalNavigation(bool local) { m_localNavigation = local; }

protected:
    /// Called after isUpdated() has changed: the place to change colour.
    virtual void updatedStatusChanged() {}

private:
    bool m_updated = false;
    bool m_localNavigation = false;
};

/// The node that a widget is or lies in, up to the controller of its window. Null when there is none.
Node* nodeAround(QWidget* widget);

} // namespace vestar
