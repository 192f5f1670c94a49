#include "controls/containers/page_frame.h"

#include "platform/diagnostics/error_log.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabBar>

namespace vestar {

PagePane::PagePane(const Item& page) : Container(page.name) {
    setScrollingContent(Column(page.parts));
}

void PagePane::updatedStatusChanged() {
    if (auto* frame = dynamic_cast<PageFrame*>(parentNode()))
        frame->tabBar()->setTabTextColor(frame->indexOf(this), isUpdated() ? textColour() : QColor());
}

PageFrame::PageFrame(const QString& name) {
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto* front = dynamic_cast<PagePane*>(widget(index)); front && front->onActivate)
            attempt(front->onActivate);
    });
}

// Pages that go would bring others to the front, whose hooks belong to a view that is gone.
PageFrame::~PageFrame() {
    blockSignals(true);
}

PagePane& PageFrame::addPage(const Item& page) {
    auto* pane = new PagePane(page);
    addTab(pane, page.text);
    return *pane;
}

PageFrame& PageFrame::addPages(std::initializer_list<Page> pages) {
    for (const Page& page : pages)
        addPage(page);
    return *this;
}

PagePane& PageFrame::page(const QString& name) const {
    for (int index = 0; index < count(); ++index) {
        if (widget(index)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return dynamic_cast<PagePane&>(*widget(index));
    }
    throw Error(QString("Stranica \"%1\" ne postoji.").arg(name));
}

void PageFrame::activate(const QString& name) {
    setCurrentWidget(&page(name));
}

QString PageFrame::activePage() const {
    return currentWidget() ? currentWidget()->objectName() : QString();
}

void PageFrame::setPageEnabled(const QString& name, bool enabled) {
    setTabEnabled(indexOf(&page(name)), enabled);
}

void PageFrame::keyPressEvent(QKeyEvent* event) {
    const bool forward = event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier;
    if (PageFrame* beside = forward ? frameBeside(QApplication::focusWidget()) : nullptr) {
        // As from a control of its own page in front.
        if (QWidget* inFront = beside->controlInFront()) {
            inFront->setFocus(Qt::OtherFocusReason);
            return beside->keyPressEvent(event);
        }
    }
    int last = count() - 1;
    while (last > 0 && !isTabEnabled(last))
        --last;
    if (forward && currentIndex() == last) {
        // Given as a page turn gives the keyboard to a control of its page, so that a grid's cell opens by itself.
        if (QWidget* after = partAfter())
            return after->setFocus(Qt::OtherFocusReason);
    }
    QTabWidget::keyPressEvent(event);
}

// A control on one of these pages that lies beside a frame of pages, as a consignment's parties above its goods and
// charges, belongs to no page of that frame; but Ctrl+Tab from it turns that frame, the nearest one, as it does from
// the frame's own controls.
PageFrame* PageFrame::frameBeside(QWidget* focused) const {
    if (!focused || !isAncestorOf(focused))
        return nullptr;
    for (QWidget* around = focused->parentWidget(); around && around != this; around = around->parentWidget()) {
        for (auto* frame : around->findChildren<PageFrame*>()) {
            if (!frame->isAncestorOf(focused) && frame->isVisibleTo(window()) && frame->isEnabled())
                return frame;
        }
        // No further than the page that the control is on.
        if (indexOf(around) >= 0)
            break;
    }
    return nullptr;
}

QWidget* PageFrame::controlInFront() const {
    QWidget* page = currentWidget();
    if (!page)
        return nullptr;
    const auto takesKeyboard = [page](QWidget* control) {
        return control && page->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) &&
               !control->focusProxy() && control->isEnabled() && control->isVisibleTo(page);
    };
    if (QWidget* left = page->focusWidget(); takesKeyboard(left))
        return left;
    for (QWidget* next = page->nextInFocusChain(); next && next != page; next = next->nextInFocusChain()) {
        if (takesKeyboard(next))
            return next;
    }
    return nullptr;
}

QWidget* PageFrame::partAfter() const {
    const Node* outermost = this;
    while (outermost->parentNode() && outermost->parentNode()->nodeWidget())
        outermost = outermost->parentNode();
    const QWidget* form = outermost->nodeWidget();
    if (!form || form == this)
        return nullptr;
    // The focus chain goes on from the frame's own controls to those laid out after it, and leaves the form at its end.
    for (QWidget* next = nextInFocusChain(); next && next != this && form->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (isAncestorOf(next))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(form) &&
            !next->focusProxy() && !qobject_cast<QTabBar*>(next) && !qobject_cast<QScrollArea*>(next))
            return next;
    }
    return nullptr;
}

void PageFrame::forgetFocus() {
    for (int index = 0; index < count(); ++index) {
        // On a control without the focus, clearing it only clears what the pages around it remember.
        if (QWidget* left = widget(index)->focusWidget(); left && left != left->window()->focusWidget())
            left->clearFocus();
    }
}

} // namespace vestar
