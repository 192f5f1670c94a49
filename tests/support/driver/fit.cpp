#include "support/driver/fit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTreeView>

namespace vestar::driver {
namespace {

/// QLineEdit keeps so many pixels free at either side of its text.
constexpr int lineEditMargin = 2;

bool isInsideOf(const QWidget& part, const QWidget& shown) {
    for (const QWidget* above = part.parentWidget(); above && above != &shown; above = above->parentWidget()) {
        if (dynamic_cast<const QAbstractItemView*>(above) || dynamic_cast<const QComboBox*>(above) ||
            dynamic_cast<const QAbstractSpinBox*>(above))
            return true;
    }
    return false;
}

int textRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * lineEditMargin;
}

int textRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.subControls = QStyle::SC_All;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

/// The room that the header's style leaves a section for its text: its width less the margins, and less the sort
/// indicator where the section shows one.
int textRoom(const QHeaderView& header, int section) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = header.orientation();
    if (header.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.section = section;
    option.rect = QRect(0, 0, header.sectionSize(section), header.height());
    option.text = header.model()->headerData(section, header.orientation()).toString();
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
        option.sortIndicator = header.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                 : QStyleOptionHeader::SortUp;
    return header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
}

/// The texts of the columns whose header cannot show them whole, be they in sight or scrolled to.
QStringList cutHeaders(const QHeaderView& header) {
    QStringList cut;
    if (!header.isVisible() || !header.model())
        return cut;
    for (int section = 0; section < header.count(); ++section) {
        const QString text = header.model()->headerData(section, header.orientation()).toString();
        if (header.isSectionHidden(section) || text.trimmed().isEmpty())
            continue;
        const QVariant font = header.model()->headerData(section, header.orientation(), Qt::FontRole);
        const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : header.font());
        if (metrics.horizontalAdvance(text) > textRoom(header, section))
            cut << text;
    }
    return cut;
}

const QHeaderView* columnHeaderOf(const QWidget& part) {
    if (const auto* table = dynamic_cast<const QTableView*>(&part))
        return table->horizontalHeader();
    if (const auto* tree = dynamic_cast<const QTreeView*>(&part))
        return tree->header();
    return nullptr;
}

/// The text in sight that the control cannot show whole, if any. A field counts only where its layout gave it less
/// than it asks for.
QString cutText(const QWidget& part) {
    const QFontMetrics& metrics = part.fontMetrics();
    if (const auto* label = dynamic_cast<const QLabel*>(&part)) {
        if (label->text().isEmpty())
            return {};
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        return fits ? QString() : label->text();
    }
    if (dynamic_cast<const QCheckBox*>(&part) || dynamic_cast<const QRadioButton*>(&part)) {
        const auto& button = static_cast<const QAbstractButton&>(part);
        return button.text().isEmpty() || button.sizeHint().width() <= button.width() ? QString() : button.text();
    }
    // A field given the width that it asks for shows what its column is meant to show: a longer value scrolls in it.
    if (part.width() >= part.sizeHint().width())
        return {};
    if (const auto* edit = dynamic_cast<const QLineEdit*>(&part)) {
        const QString shown = edit->displayText().isEmpty() ? edit->placeholderText() : edit->displayText();
        return metrics.horizontalAdvance(shown) <= textRoom(*edit) ? QString() : shown;
    }
    if (const auto* combo = dynamic_cast<const QComboBox*>(&part)) {
        const QString shown = combo->currentText();
        return metrics.horizontalAdvance(shown) <= textRoom(*combo) ? QString() : shown;
    }
    return {};
}

bool isReadable(const QWidget& part) {
    return dynamic_cast<const QLabel*>(&part) || dynamic_cast<const QCheckBox*>(&part) ||
           dynamic_cast<const QRadioButton*>(&part) || dynamic_cast<const QLineEdit*>(&part) ||
           dynamic_cast<const QComboBox*>(&part);
}

/// The widget, up to the screen, past whose left or right edge the part reaches.
const QWidget* edgePassed(const QWidget& part, const QWidget& shown) {
    for (const QWidget* above = part.parentWidget(); above; above = above->parentWidget()) {
        const int left = part.mapTo(above, QPoint()).x();
        if (left < 0 || left + part.width() > above->width())
            return above;
        if (above == &shown)
            break;
    }
    return nullptr;
}

/// A grid's columns may be wider than its view by so many letters before it scrolls sideways rather than let them give
/// way: a scroll bar for less hides a row for next to nothing.
constexpr int fewestLettersScrolled = 5;

/// Whether a grid or list shows a scroll bar to bring in a few pixels of its columns.
bool scrollsSidewaysForLittle(const QWidget& part, const QHeaderView& header) {
    const auto& view = static_cast<const QAbstractItemView&>(part);
    const int hidden = header.length() - view.viewport()->width();
    return hidden > 0 && view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
           hidden < fewestLettersScrolled * view.fontMetrics().averageCharWidth();
}

/// Its own name, else its caption, else the kind of widget.
QString nameOf(const QWidget& part) {
    if (!part.objectName().isEmpty() && !part.objectName().startsWith("qt_"))
        return part.objectName();
    if (const auto* label = dynamic_cast<const QLabel*>(&part); label && !label->text().isEmpty())
        return '"' + label->text() + '"';
    if (const auto* button = dynamic_cast<const QAbstractButton*>(&part); button && !button->text().isEmpty())
        return '"' + button->text() + '"';
    return part.metaObject()->className();
}

/// The nearest named widget that holds it: a page, a group, a panel.
QString placeOf(const QWidget& part) {
    for (const QWidget* each = &part; each; each = each->parentWidget()) {
        if (!each->objectName().isEmpty() && !each->objectName().startsWith("qt_"))
            return each->objectName();
    }
    return part.metaObject()->className();
}

} // namespace

QStringList unreadable(const QWidget& shown) {
    QStringList found;
    const QSize room = shown.isWindow() ? shown.screen()->size() : shown.size();
    const QSize needed = shown.isWindow() ? shown.size() : shown.minimumSizeHint();
    if (needed.isValid() && needed.boundedTo(room) != needed)
        found << QString("needs %1 x %2 and does not scroll").arg(needed.width()).arg(needed.height());
    QList<const QWidget*> parts{&shown};
    for (const QWidget* part : shown.findChildren<QWidget*>())
        parts << part;
    for (const QWidget* part : parts) {
        if (part != &shown && (!part->isVisible() || part->isWindow() || isInsideOf(*part, shown)))
            continue;
        if (const QHeaderView* header = columnHeaderOf(*part)) {
            for (const QString& text : cutHeaders(*header))
                found << QString("%1 header \"%2\" is cut").arg(placeOf(*part), text);
            if (scrollsSidewaysForLittle(*part, *header))
                found << QString("%1 scrolls sideways").arg(placeOf(*part));
        }
        if (part == &shown || !isReadable(*part))
            continue;
        if (const QString text = cutText(*part); !text.isEmpty())
            found << QString("%1 \"%2\" is cut").arg(placeOf(*part), text);
        else if (const QWidget* edge = edgePassed(*part, shown))
            found << QString("%1 lies past the edge of %2").arg(nameOf(*part), placeOf(*edge));
    }
    return found;
}

} // namespace vestar::driver
