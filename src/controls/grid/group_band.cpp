/*
 * Shows the grid's grouping columns as labelled chips and turns mouse drags into new groupings.
 * The event filter watches both the header's viewport and the chips; a drop goes through change()
 * to regroup, or else to setGrouping(), and follow() rebuilds the chips from what the grid
 * reports. The grid keeps the grouping, so with regroup set the chips stay as they are until
 * setGrouping() or follow() is called.
 */
#include "controls/grid/group_band.h"

#include "controls/grid/grid.h"
#include "controls/metrics.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>

namespace vestar {

GroupBand::GroupBand(Grid& grid) : m_grid(grid), m_hint(new QLabel("Povucite ovamo naslov stupca za grupiranje")) {
    setObjectName(grid.objectName() + "_grupe");
    setFrameShape(StyledPanel);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(m_hint);
    row->addStretch();
    setMinimumHeight(lineHeight(*this) + 8);
    // A header view gets its mouse events on its viewport, so a filter on the header itself would
    // not see them.
    m_grid.horizontalHeader()->viewport()->installEventFilter(this);
}

void GroupBand::setGrouping(const QStringList& columns) {
    m_grid.setGrouping(columns);
    follow();
}

void GroupBand::follow() {
    m_grid.refreshNode();
    // Later, since one of them may be handling the release that ungroups its column.
    for (QLabel* chip : std::exchange(m_chips, {})) {
        // Hidden at once, since deleteLater() waits for the event loop and the old chips would
        // show beside the new ones.
        chip->hide();
        chip->deleteLater();
    }
    auto& row = static_cast<QHBoxLayout&>(*layout());
    for (const QString& name : m_grid.grouping()) {
        const int column = m_grid.columnNamed(name);
        if (column < 0)
            continue;
        auto* chip = new QLabel(m_grid.headerCaption(column));
        // The object name carries the grouping name for eventFilter(), as the caption may be
        // another text.
        chip->setObjectName(name);
        chip->setFrameShape(StyledPanel);
        chip->setBackgroundRole(QPalette::Base);
        chip->setAutoFillBackground(true);
        chip->setContentsMargins(6, 0, 6, 0);
        chip->installEventFilter(this);
        // Chips take places 0, 1 and so on, ahead of the hint, the stretch and old chips not yet
        // deleted.
        row.insertWidget(int(m_chips.size()), chip);
        m_chips << chip;
    }
    m_hint->setVisible(m_chips.isEmpty());
}

void GroupBand::change(const QStringList& columns) {
    if (regroup)
        regroup(columns);
    else
        setGrouping(columns);
}

bool GroupBand::isUnder(const QPointF& global) const {
    return rect().contains(mapFromGlobal(global).toPoint());
}

void GroupBand::highlight(bool on) {
    m_over = on;
    setBackgroundRole(on ? QPalette::Midlight : QPalette::Window);
}

bool GroupBand::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Returning true withholds an event from its widget. The events sent by cancelHeaderDrag()
    // come through this filter too and must reach the header.
    if (m_replaying ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const bool leftButton = mouse.button() == Qt::LeftButton;

    if (auto* chip = dynamic_cast<QLabel*>(watched); chip && m_chips.contains(chip)) {
        // A column dragged out of the band is no longer grouped by.
        if (type == QEvent::MouseButtonRelease && leftButton && !isUnder(mouse.globalPosition())) {
            QStringList columns = m_grid.grouping();
            columns.removeIf(
                [&](const QString& name) { return name.compare(chip->objectName(), Qt::CaseInsensitive) == 0; });
            change(columns);
        }
        return false;
    }

    const QHeaderView& header = *m_grid.horizontalHeader();
    switch (type) {
    case QEvent::MouseButtonPress: {
        // Not at a section's edge, where the button takes the width.
        const int x = mouse.position().toPoint().x();
        const int section = header.logicalIndexAt(x);
        const int left = header.sectionViewportPosition(section);
        const int grip = header.style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &header);
        // With a grip of 4 and a section from 100 to 150, a press at x from 104 to 145 can start a
        // drag; 103 and 146 count as the edge. Beside the sections logicalIndexAt() gives -1,
        // which also means nothing pressed.
        const bool atEdge = x - left < grip || left + header.sectionSize(section) - x <= grip;
        m_pressed = leftButton && !atEdge ? section : -1;
        m_pressedAt = mouse.position();
        break;
    }
    case QEvent::MouseMove:
        if (m_pressed < 0 || !(mouse.buttons() & Qt::LeftButton))
            break;
        if (const bool over = isUnder(mouse.globalPosition()); over != m_over)
            highlight(over);
        return m_over; // over the band the header's own drag stands still
    case QEvent::MouseButtonRelease: {
        if (!leftButton || m_pressed < 0)
            break;
        const int column = std::exchange(m_pressed, -1);
        const bool over = isUnder(mouse.globalPosition());
        highlight(false);
        if (!over)
            break;
        // Done before the change, while the header still takes its button for pressed. The real
        // release is withheld below, since the header has had one by then.
        cancelHeaderDrag();
        QStringList columns = m_grid.grouping();
        const QString name = m_grid.columnName(column);
        if (!name.isEmpty() && !columns.contains(name, Qt::CaseInsensitive))
            change(columns << name);
        return true;
    }
    default: break;
    }
    return false;
}

void GroupBand::cancelHeaderDrag() {
    // Back over the pressed section, then let go beside the sections, where a release neither moves nor orders.
    QWidget& viewport = *m_grid.horizontalHeader()->viewport();
    // sendEvent() delivers before it returns, so the flag need only be up for these two calls.
    m_replaying = true;
    QMouseEvent back(QEvent::MouseMove, m_pressedAt, viewport.mapToGlobal(m_pressedAt), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&viewport, &back);
    const QPointF beside(-1, m_pressedAt.y());
    QMouseEvent release(QEvent::MouseButtonRelease, beside, viewport.mapToGlobal(beside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&viewport, &release);
    m_replaying = false;
}

} // namespace vestar
