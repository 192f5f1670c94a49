#pragma once

#include "framework/tree/node.h"

#include <QPushButton>

#include <optional>

namespace vestar {

/// `Button check{"cmdcheck", "Provjeri", [this] { execTask("VALIDATE"); }};`
///
/// Space or Enter presses it. A failure in its action is logged and told.
class Button : public QPushButton, public Node {
public:
    explicit Button(const QString& name, const QString& caption = {}, std::function<void()> onClick = {});

    std::function<void()> onClick;

    /// Adds every member to parameters(); `TEMPLATE` stands for that template's entries. `Caption`, `ToolTipText`,
    /// `Enabled` and `Visible` also take effect.
    void parseParam(const Record& parameters);
    const Record& parameters() const { return m_parameters; }

    /// Presses the button from anywhere in its window while it is shown and enabled, and is added to its tooltip.
    void setKey(QKeyCombination key);
    /// A key that its window already gives the button's work, as a dialog's Esc: only added to its tooltip.
    void showKey(QKeyCombination key);
    /// The key set, else Alt and the letter that the caption marks with '&'.
    std::optional<QKeyCombination> key() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showKeyInToolTip();

    Record m_parameters;
    std::optional<QKeyCombination> m_key;
};

/// A button of a command bar or toolbar: flat, its picture left of the caption. It never takes the focus, so the
/// field or grid that the operator works in stays the active one.
class BarButton : public Button {
public:
    explicit BarButton(const QString& name, const QString& caption = {}, std::function<void()> onClick = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};

} // namespace vestar
