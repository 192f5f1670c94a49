/*
 * Lays a view out from an Item expression and carries values, edit locks, notes and tasks between
 * its fields and what lies above it. Content comes in through setContent() or
 * setScrollingContent(), which both end in arrange(); from then on the fields are found through
 * the node tree, not through the layout. Widgets that are members of a view are recorded in
 * m_borrowed, so that the container lets go of them before Qt deletes its children.
 */
#include "controls/containers/container.h"

#include "controls/containers/layout_builder.h"
#include "controls/fields/field.h"
#include "framework/look/stretched.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vestar {
namespace {

constexpr int pageMargin = 6;
constexpr int groupMargin = 7;

/// Asks for the room that its content wants, so that a window opens large enough.
class ScrollingArea : public QScrollArea {
public:
    explicit ScrollingArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
    }

    // Needs a content: setScrollingContent() sets it before the area goes into a layout that would
    // ask.
    QSize sizeHint() const override { return widget()->sizeHint(); }

protected:
    // QScrollArea::setWidget() makes the area an event filter of its content, which is how the
    // content's Show arrives here. The base runs first and its answer is passed on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool taken = QScrollArea::eventFilter(watched, event);
        if (watched == widget() && event->type() == QEvent::Show)
            deliverLostResize(*widget());
        return taken;
    }

private:
    /// A content opened in a window narrower than it was first laid out for is fitted to the area as its first resize
    /// event arrives, while it is still hidden, and the event of that second resize is lost: its layout would stay as
    /// wide as before, and what stands at its right would lie past the edge. It gets that event as it is shown.
    static void deliverLostResize(QWidget& content) {
        const QLayout* layout = content.layout();
        if (!layout || layout->geometry() == content.contentsRect())
            return;
        QResizeEvent lost(content.size(), layout->geometry().size());
        QCoreApplication::sendEvent(&content, &lost);
    }
};

std::vector<Field*> directFields(const Node& node) {
    std::vector<Field*> fields;
    for (Node* child : node.childNodes()) {
        if (auto* field = dynamic_cast<Field*>(child))
            fields.push_back(field);
    }
    return fields;
}

QFont titleFont(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

// Members are destroyed before base classes, so this runs before ~QWidget deletes the container's
// children. A widget still alive is detached and left to its view; one destroyed earlier has a
// null QPointer and is skipped.
BorrowedWidgets::~BorrowedWidgets() {
    for (const auto& widget : m_widgets) {
        if (!widget)
            continue;
        // Losing the focus must run no hooks: their view is half gone.
        if (auto* node = dynamic_cast<Node*>(widget.get()))
            node->setUpdatedStatus(false, node);
        if (QWidget* focused = widget->focusWidget())
            focused->clearFocus();
        widget->setParent(nullptr);
    }
}

Container::Container(const QString& name) {
    setObjectName(name);
}

void Container::arrange(QWidget& surface, const Item& content, const QMargins& margins) {
    buildLayout(surface, content, m_borrowed)->setContentsMargins(margins);
}

void Container::setContent(const Item& content) {
    arrange(*this, content, {});
}

void Container::setScrollingContent(const Item& content) {
    auto* area = new ScrollingArea(this);
    auto* surface = new QWidget;
    arrange(*surface, content, {pageMargin, pageMargin, pageMargin, pageMargin});
    // The surface has its layout before this call, as QScrollArea expects, and belongs to the area
    // from here on.
    area->setWidget(surface);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins({});
    box->addWidget(area);
}

Record Container::value() const {
    Record values;
    for (const Field* field : directFields(*this))
        values.set(field->widget().objectName(), field->value());
    return values;
}

void Container::setValue(const Record& values) {
    for (Field* field : directFields(*this)) {
        if (const QString name = field->widget().objectName(); values.has(name))
            field->setValue(values.at(name));
    }
}

void Container::setEditable(bool editable) {
    for (Field* field : fieldsIn(*this))
        field->setLocked(!editable);
}

QColor Container::textColour() const {
    return toColor(isUpdated() ? StatusColour::Changed : StatusColour::Settled);
}

bool Container::passTask(Task task) {
    // Filled in before the task goes up, so an outer container finds a parameter there and keeps
    // the inner alias.
    if (task.parameter.isEmpty() && !task.detail.has_value())
        task.parameter.set("Alias", activeAlias());
    return Node::passTask(std::move(task));
}

void Container::notifyParent(Note& note) {
    if (onNote)
        onNote(note);
    Node::notifyParent(note);
}

Group::Group(const QString& title, const QString& name) : Container(name) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setTitle(title);
}

void Group::setTitle(const QString& title) {
    setAccessibleName(title);
    // The title's line is added to the top margin, so the content starts below it: with a font 15
    // pixels high the top is 7 + 15 = 22, without a title 7.
    const int titleHeight = title.isEmpty() ? 0 : fontMetrics().height();
    setContentsMargins(groupMargin, groupMargin + titleHeight, groupMargin, groupMargin - 1);
    update();
}

void Group::updatedStatusChanged() {
    update();
}

void Group::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor frame = palette().color(QPalette::WindowText);
    frame.setAlpha(48);
    drawStretched(painter, rect(), QString("group:%1").arg(frame.rgba()), 4, [&](QPainter& target, const QRect& area) {
        target.save();
        target.setRenderHint(QPainter::Antialiasing);
        target.setPen(frame);
        // Half a pixel inwards puts the thin pen on pixel centres; on the edges antialiasing would
        // smear it over two pixels.
        target.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        target.restore();
    });

    painter.setFont(titleFont(font()));
    painter.setPen(isEnabled() ? textColour() : palette().color(QPalette::Disabled, QPalette::WindowText));
    const QRect line(groupMargin, groupMargin / 2, width() - 2 * groupMargin, fontMetrics().height());
    // Elided with the painter's metrics, because the bold title can be wider than the metrics of
    // font() tell.
    painter.drawText(line, Qt::AlignVCenter, painter.fontMetrics().elidedText(title(), Qt::ElideRight, line.width()));
}

// Goes depth first in the order of childNodes(), and does not look for more fields inside a field.
// DialogForm::accept() focuses the first invalid field in this order.
std::vector<Field*> fieldsIn(const Node& node) {
    std::vector<Field*> fields;
    for (Node* child : node.childNodes()) {
        if (auto* field = dynamic_cast<Field*>(child))
            fields.push_back(field);
        else
            std::ranges::copy(fieldsIn(*child), std::back_inserter(fields));
    }
    return fields;
}

} // namespace vestar
