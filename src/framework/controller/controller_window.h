#pragma once

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QKeyEvent;

namespace vestar {

class FormController;
class Node;

/// The widget of a FormController. It lays out the bar and the view, and brings the controller its keys and the
/// close box, wherever the host has put it.
class ControllerWindow : public QWidget {
public:
    explicit ControllerWindow(FormController& controller);

    /// Null once the controller is being destroyed.
    FormController* controller() const { return m_controller; }
    void detach() { m_controller = nullptr; }

    void setCommandBar(QWidget* bar);
    void addBarWidget(QWidget* widget);
    void setView(QWidget* view);
    QWidget* view() const { return m_view; }

    /// Puts the focus where it was, or else on the view's first control.
    void restoreFocus();

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    class KeyPreview;
    bool previewKey(QKeyEvent& event);

    FormController* m_controller;
    QBoxLayout* m_column;
    QBoxLayout* m_barRow;
    QPointer<QWidget> m_commandBar;
    QPointer<QWidget> m_view;
};

/// Turns to the pages on which a widget lies and gives it the focus.
void reveal(QWidget& widget);
/// For a refused save: takes the operator to the first invalid control of the container, and says why.
void revealInvalid(Node& container);

} // namespace vestar
