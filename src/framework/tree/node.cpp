#include "framework/tree/node.h"

#include "framework/controller/controller_window.h"
#include "framework/controller/form_controller.h"

namespace vestar {

namespace {

void collectNodes(const QWidget& parent, std::vector<Node*>& nodes) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (auto* node = dynamic_cast<Node*>(widget))
            nodes.push_back(node);
        else
            collectNodes(*widget, nodes);
    }
}

} // namespace

Node* nodeAround(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* node = dynamic_cast<Node*>(widget))
            return node;
        if (auto* window = dynamic_cast<ControllerWindow*>(widget))
            return window->controller();
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

Node::~Node() = default;

QWidget* Node::nodeWidget() const {
    return dynamic_cast<QWidget*>(const_cast<Node*>(this));
}

Node* Node::parentNode() const {
    QWidget* widget = nodeWidget();
    if (!widget || widget->isWindow() || dynamic_cast<ControllerWindow*>(widget))
        return nullptr;
    return nodeAround(widget->parentWidget());
}

std::vector<Node*> Node::childNodes() const {
    std::vector<Node*> nodes;
    if (QWidget* widget = nodeWidget())
        collectNodes(*widget, nodes);
    return nodes;
}

Controller* Node::controller() const {
    Node* top = const_cast<Node*>(this);
    while (Node* parent = top->parentNode())
        top = parent;
    return dynamic_cast<Controller*>(top);
}

bool Node::execTask(const QString& name, const Record& parameter, std::any detail) {
    return passTask({name, parameter, std::move(detail)});
}

bool Node::passTask(Task task) {
    Node* parent = parentNode();
    return parent && parent->passTask(std::move(task));
}

void Node::notifyParent(Note& note) {
    if (Node* parent = parentNode())
        parent->notifyParent(note);
}

Cursor* Node::findCursor(const QString& alias) const {
    Node* parent = parentNode();
    return parent ? parent->findCursor(alias) : nullptr;
}

bool Node::canNavigate(const QString& alias) const {
    Node* parent = parentNode();
    return !parent || parent->canNavigate(alias);
}

void Node::notifyChildren(Note& note) {
    for (Node* child : childNodes())
        child->notifyChildren(note);
}

bool Node::procDataEntry() {
    bool valid = true;
    for (Node* child : childNodes())
        valid = child->procDataEntry() && valid;
    return valid;
}

bool Node::valueIsValid() const {
    return std::ranges::all_of(childNodes(), &Node::valueIsValid);
}

void Node::resetStatus() {
    std::ranges::for_each(childNodes(), &Node::resetStatus);
}

void Node::refreshNode() {
    std::ranges::for_each(childNodes(), &Node::refreshNode);
}

void Node::releaseLinkedObject() {
    std::ranges::for_each(childNodes(), &Node::releaseLinkedObject);
}

void Node::bindControls() {
    std::ranges::for_each(childNodes(), &Node::bindControls);
}

void Node::setUpdatedStatus(bool updated, Node* sender) {
    if (!updated) {
        for (Node* child : childNodes())
            child->setUpdatedStatus(false, sender);
    } else if (Node* parent = parentNode()) {
        parent->setUpdatedStatus(true, sender);
    }
    if (std::exchange(m_updated, updated) != updated)
        updatedStatusChanged();
}

Node* Node::activeNode() const {
    QWidget* widget = nodeWidget();
    QWidget* focused = widget ? widget->focusWidget() : nullptr;
    Node* active = focused && widget->isAncestorOf(focused) ? nodeAround(focused) : nullptr;
    return active == this ? nullptr : active;
}

QString Node::activeAlias() const {
    for (Node* node = activeNode(); node && node != this; node = node->parentNode()) {
        if (QString alias = node->boundAlias(); !alias.isEmpty())
            return alias;
    }
    return {};
}

} // namespace vestar
