#pragma once

#include "controls/containers/container.h"

#include <QTabWidget>

namespace vestar {

/// What a Page becomes. Its tab is blue while something on it is changed.
class PagePane : public Container {
public:
    explicit PagePane(const Item& page);

    /// Called whenever it becomes the page in front, by the operator or by PageFrame::activate().
    std::function<void()> onActivate;

protected:
    void updatedStatusChanged() override;
};

/// Pages with tabs: `setContent(frame.addPages({Page{"pghead", "Osnovni podaci", ...}, ...}))`. Pages are found by
/// name; an unknown name throws Error.
class PageFrame : public QTabWidget, public Node {
public:
    explicit PageFrame(const QString& name = "pgframe1");
    ~PageFrame() override;

    /// `page` is a Page.
    PagePane& addPage(const Item& page);
    PageFrame& addPages(std::initializer_list<Page> pages);

    PagePane& page(const QString& name) const;
    void activate(const QString& name);
    /// The name of the page in front.
    QString activePage() const;
    void setPageEnabled(const QString& name, bool enabled);
    /// A page turned to gives the focus back to the control where it was left. After this, each page gives it to its
    /// first control instead, as one never entered does: for a form that now shows another record.
    void forgetFocus();

protected:
    /// Ctrl+Tab turns to the next page, and from the last one goes on to the part of the form that follows the
    /// frame, as it leaves a grid; only where nothing follows does it go round to the first page. From a control that
    /// lies on a page beside a frame of its own, it turns that frame instead.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* partAfter() const;
    /// The nearest frame laid out beside the focused control, on the same page of this one; null when there is none.
    PageFrame* frameBeside(QWidget* focused) const;
    /// Where the keyboard was left on the page in front, else its first control that takes it.
    QWidget* controlInFront() const;
};

} // namespace vestar
