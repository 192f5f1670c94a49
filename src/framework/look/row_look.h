#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QStyledItemDelegate>

#include <functional>

namespace vestar {

/// How the rows of a list are spaced, and the light rounded band that marks the row the operator stands on.
struct RowLook {
    QMargins margins; ///< around the band
    QMargins padding; ///< between the band's edge and the row's icon and text
    /// The band's; 0 keeps what the row's content needs. A row of a fixed height holds one line, its icon on the left
    /// and its text beside it, which is shaped once to be both measured and painted.
    int height = 0;
    int radius = 0;
    QStyle::State bandWhen = QStyle::State_Selected; ///< any of these states brings the band
};

/// Draws a list's rows in their look. It takes the place of a style sheet, whose machinery costs milliseconds when
/// the first one is applied, which the start of the program would pay for its two lists.
class RowLookDelegate : public QStyledItemDelegate {
public:
    RowLookDelegate(std::function<RowLook(const QModelIndex&)> look, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// A row's text in its font, laid out as one line.
    struct Line {
        QList<QGlyphRun> glyphs;
        qreal width = 0;
        int height = 0;
        bool whole = true; ///< false where the text breaks onto a second line
    };

    const Line& lineOf(const QStyleOptionViewItem& item) const;
    int oneLineWidth(const QStyleOptionViewItem& item) const;
    bool paintOneLine(QPainter* painter, const QStyleOptionViewItem& item) const;

    std::function<RowLook(const QModelIndex&)> m_look;
    mutable QHash<std::pair<QFont, QString>, Line> m_lines;
};

} // namespace vestar
