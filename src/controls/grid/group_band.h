#pragma once

#include <QFrame>

#include <functional>

class QLabel;

namespace vestar {

class Grid;

/// The band above a grid that shows by which columns its rows are grouped. A column's header dragged into the band
/// groups the rows by that column too, within the groups that are there; a column dragged out of the band groups
/// them no more. Empty, the band says what it is for.
class GroupBand : public QFrame {
public:
    explicit GroupBand(Grid& grid);

    /// Groups the grid's rows by these columns and shows them.
    void setGrouping(const QStringList& columns);
    /// Shows the grid's grouping again, as after a change of its columns.
    void follow();

    /// Where the operator's changes go, to be checked; empty passes them to setGrouping().
    std::function<void(const QStringList& columns)> regroup;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isUnder(const QPointF& global) const;
    void highlight(bool on);
    /// Ends the header's own drag without moving or ordering by the column.
    void cancelHeaderDrag();
    void change(const QStringList& columns);

    Grid& m_grid;
    QLabel* m_hint;
    QList<QLabel*> m_chips;
    int m_pressed = -1; ///< the header's section that the button went down on
    QPointF m_pressedAt;
    bool m_over = false;
    bool m_replaying = false;
};

} // namespace vestar
