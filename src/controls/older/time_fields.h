#pragma once

#include "controls/older/lookup_box.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>

#include <array>

namespace vestar {

/// A field that, unlike any other, keeps the focus while its entry is refused.
template <class Base>
class KeepsFocus : public Base {
protected:
    using Base::Base;

    /// Tells the operator what is wrong before it answers false.
    virtual bool mayLeave() = 0;

    bool focusNextPrevChild(bool next) override { return !mayLeave() || Base::focusNextPrevChild(next); }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::FocusOut || !this->isVisible())
            return Base::event(event);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || mayLeave())
            return Base::event(event);
        QMetaObject::invokeMethod(
            this, [this] { this->setFocus(); }, Qt::QueuedConnection);
        return true;
    }
};

/// A time of day, stored as four digits and shown as "09:30". "930" means 09:30 and "9" 09:00.
class TimeBox : public KeepsFocus<LookupBox> {
public:
    explicit TimeBox(FieldSource source, FieldOptions options = {});

protected:
    void display(const Value& value) override;
    std::optional<Value> enteredValue() const override;
    bool mayLeave() override;
};

/// A time of day, stored as "09:30" or "09:30:15" and edited a segment at a time: Left and Right choose one, Up and
/// Down turn it without carrying over, digits replace it. Unbound, it starts at the present time.
class TimeSpinner : public KeepsFocus<FieldWidget<QAbstractSpinBox>> {
public:
    enum Precision { Minutes = 2, Seconds };

    explicit TimeSpinner(FieldSource source, Precision precision = Minutes, FieldOptions options = {});

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void display(const Value& value) override;
    QString displayedText() const override;
    std::optional<Value> enteredValue() const override;
    void lock(bool locked) override;
    bool mayLeave() override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isLegal(int segment) const;
    void highlight(int segment);
    void changeTime(bool decrement);
    void typeDigit(int digit);
    void setSegment(int value);

    int m_segmentCount; ///< two, or three with the seconds
    std::array<int, Seconds> m_time{};
    int m_segment = 0; ///< the one that the keys change
    bool m_awaitsSecondDigit = false;
};

} // namespace vestar
