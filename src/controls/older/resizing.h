#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace vestar {

// Layouts resize every form. These two are for what layouts do not reach, and act only when a form calls them.

/// How a widget that lies in no layout follows its parent.
struct Anchors {
    /// What stays as it is: the distance to the parent's Left, Right, Top or Bottom edge, the Width, the Height.
    QString fixedPoints = "RBHW";
    /// Bounds on the result; 0 sets none, and a maximum wins over its minimum.
    QPoint minPlace, maxPlace;
    QSize minSize{0, 0}, maxSize{0, 0};
    /// "S" applies the anchors; any other mode, "s" and "" too, leaves the widget where it is.
    QString resizeMode = "S";

    /// The geometry after the parent has grown by `growth`, and the form to `factors` times its first size; none
    /// while the mode leaves the widget alone.
    std::optional<QRect> apply(const QRect& initial, QSize growth, QSizeF factors) const;
};

/// Zooms a form's content with its size: fonts, a grid's rows and columns, the columns of lists and of the drop-downs
/// of combos, and widgets that lie in no layout. It takes the form as it is at its making for the scale of 1, and
/// keeps it from shrinking below half of that.
class ProportionalResizer {
public:
    explicit ProportionalResizer(QWidget& form);

    void adjustControls() const;

private:
    struct Recorded {
        QPointer<QWidget> widget;
        qreal fontSize = 0;
        QRect geometry; ///< null when a layout places it
        int rowHeight = 0;
        int headerHeight = 0;
        QList<int> columnWidths;
    };

    void record(QWidget& widget);

    QWidget& m_form;
    QSizeF m_size;
    std::vector<Recorded> m_controls;
};

} // namespace vestar
