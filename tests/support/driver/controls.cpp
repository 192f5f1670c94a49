/*
 * Finds the widgets of a window by object name or caption, reads what they show and writes a whole
 * window out as text. Searches flatten the widget tree with partsOf() and judge each part:
 * findControl() picks the best match for a name, and inputOf() goes from there to the widget that
 * takes the input. textOf(), isEditable() and the table functions read such a widget, and
 * describe() builds its listing with the same helpers. The functions keep no state between calls.
 */
#include "support/driver/controls.h"

#include "controls/commands/button.h"
#include "controls/fields/field.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>

namespace vestar::driver {
namespace {

// True if the widget is of one of the kinds or of a class derived from one.
template <class... Kinds>
bool isAny(const QWidget& widget) {
    return (dynamic_cast<const Kinds*>(&widget) || ...);
}

bool isField(const QWidget& widget) {
    // A header is an item view by inheritance, but takes no input, so it is taken out again.
    return isAny<QLineEdit, QComboBox, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QAbstractItemView>(widget) &&
           !isAny<QHeaderView>(widget);
}

/// In reading order, without the insides of other windows.
void collect(QWidget& widget, QWidgetList& found) {
    found << &widget;
    for (QObject* child : widget.children())
        if (auto* part = dynamic_cast<QWidget*>(child); part && !part->isWindow())
            collect(*part, found);
}

QWidgetList partsOf(QWidget& root) {
    QWidgetList parts;
    collect(root, parts);
    return parts;
}

QString captionOf(const QWidget& widget) {
    // Asked first, so that a tab page goes by the text of its tab, whatever kind of widget it is.
    if (const QTabWidget* frame = frameOf(widget))
        return frame->tabText(frame->indexOf(&widget));
    if (const auto* button = dynamic_cast<const QAbstractButton*>(&widget))
        return button->text().isEmpty() ? button->toolTip() : button->text();
    if (const auto* group = dynamic_cast<const QGroupBox*>(&widget))
        return group->title();
    return widget.accessibleName();
}

// A label stands for the field it belongs to. One whose caption matches but which has no buddy
// gives null, not itself.
QWidget* byCaption(QWidget& widget, const QString& name) {
    if (const auto* label = dynamic_cast<QLabel*>(&widget); label && sameCaption(label->text(), name))
        return label->buddy();
    return sameCaption(captionOf(widget), name) ? &widget : nullptr;
}

QWidget* findOne(QWidget& root, const QString& name) {
    QWidget* best = nullptr;
    int bestScore = -1;
    for (QWidget* part : partsOf(root)) {
        const bool named = part->objectName().compare(name, Qt::CaseInsensitive) == 0;
        QWidget* match = named ? part : byCaption(*part, name);
        // An empty name would equal the empty object name of many widgets, so it finds nothing.
        if (!match || name.isEmpty())
            continue;
        // Being reachable (8) outweighs the rest together (4 + 2 + 1), and any part comes before
        // the root itself. A part with this object name on a tab page at the back scores 8 + 4 + 2
        // = 14 and wins over a visible one matched by caption, 8 + 4 + 1 = 13.
        const int score = 8 * isReachable(*match, root) + 4 * (match != &root) + 2 * named + match->isVisibleTo(&root);
        // On equal scores the first stays, which is the outer one, as a widget is collected before
        // its parts.
        if (score > bestScore) {
            best = match;
            bestScore = score;
        }
    }
    return best;
}

QString describeTable(const QTableView& table) {
    constexpr int rowsListed = 8;
    const int rows = table.model() ? table.model()->rowCount() : 0;
    QStringList lines{QString("grid of %1 rows").arg(rows)};
    // Row -1 is the line of headers. A table without a model has no columns in its header either,
    // so the inner loop does not reach for the model.
    for (int row = -1; row < std::min(rows, rowsListed); ++row) {
        QStringList cells;
        for (int column : shownColumns(table))
            cells << (row < 0 ? headerOf(table, column) : cellText(table, row, column));
        lines << (row >= 0 && row == table.currentIndex().row() ? "    > " : "      ") + cells.join(" | ");
    }
    return lines.join('\n');
}

/// Empty for a widget that only holds others.
QString describeOne(const QWidget& widget) {
    // Has to precede the test for a field, since a table view is an item view and would pass as
    // one.
    if (const auto* table = dynamic_cast<const QTableView*>(&widget))
        return describeTable(*table);
    if (const auto* frame = dynamic_cast<const QTabWidget*>(&widget)) {
        QStringList pages;
        for (int i = 0; i < frame->count(); ++i)
            pages << (i == frame->currentIndex() ? '[' + frame->tabText(i) + ']' : frame->tabText(i));
        return "pages " + pages.join(", ");
    }
    if (const auto* button = dynamic_cast<const QAbstractButton*>(&widget))
        return QString("button \"%1\"%2").arg(captionOf(widget), button->isChecked() ? " checked" : "");
    if (isField(widget))
        return QString("field \"%1\"").arg(textOf(widget).left(600));
    if (const auto* label = dynamic_cast<const QLabel*>(&widget); label && !label->buddy() && !label->text().isEmpty())
        return QString("label \"%1\"").arg(label->text());
    return {};
}

} // namespace

QString plainCaption(QString caption) {
    // Drops the mark of a mnemonic, colons and spaces at the end, and a shortcut after a tab:
    // "&Name :" becomes "Name" and "Save\tCtrl+S" becomes "Save". Of a doubled mark one stays, so
    // "R&&D" reads "R&D".
    static const QRegularExpression decoration(R"(&(?=[^&\s])|[\s:]+$|\t.*$)");
    return caption.remove(decoration).simplified();
}

bool sameCaption(const QString& a, const QString& b) {
    // An empty first caption matches nothing, so widgets without a caption are not taken for one
    // another.
    return !a.isEmpty() && plainCaption(a).compare(plainCaption(b), Qt::CaseInsensitive) == 0;
}

std::optional<QKeyCombination> buttonKey(const QAbstractButton& button) {
    if (const auto* own = dynamic_cast<const Button*>(&button))
        return own->key();
    // For other buttons the key comes from the text: "&Save" gives Alt+S, and a text without a
    // mnemonic gives none.
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
    return mnemonic.isEmpty() ? std::nullopt : std::optional(mnemonic[0]);
}

QTabWidget* frameOf(const QWidget& page) {
    // A tab widget keeps its pages in a stacked widget of its own, so it is the page's
    // grandparent. A stack that stands alone gives null.
    const auto* stack = dynamic_cast<QStackedWidget*>(page.parentWidget());
    return stack ? dynamic_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

bool isReachable(const QWidget& control, const QWidget& root) {
    for (const QWidget* part = &control; part && part != &root; part = part->parentWidget()) {
        const QTabWidget* frame = frameOf(*part);
        // A page at the back is hidden but can be brought forward, so only a hidden tab counts
        // against it. Other parts count as out of reach only when hidden on purpose, not when they
        // have merely not been shown yet.
        if (frame ? !frame->isTabVisible(frame->indexOf(part))
                  : part->isHidden() && part->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

QWidget* findControl(QWidget& root, const QString& name) {
    if (QWidget* whole = findOne(root, name))
        return whole;
    // Only when the whole name finds nothing is it split: "Buyer/Address/City" looks in Buyer for
    // "Address/City", then in Address for "City". A name that itself holds a slash is thus still
    // found. Only the best match for the outer name is searched.
    const qsizetype slash = name.indexOf('/');
    QWidget* outer = slash < 0 ? nullptr : findOne(root, name.left(slash));
    return outer ? findControl(*outer, name.mid(slash + 1)) : nullptr;
}

QWidget& inputOf(QWidget& control) {
    if (isField(control) || isAny<QAbstractButton, QLabel>(control) || frameOf(control))
        return control;
    if (control.focusProxy())
        return inputOf(*control.focusProxy());
    const QWidgetList parts = partsOf(control);
    // Fields come before buttons, so a control made of both gives its field. One with neither is
    // returned as it is.
    auto found = std::ranges::find_if(parts, [](QWidget* part) { return isField(*part); });
    if (found == parts.end())
        found = std::ranges::find_if(parts, [](QWidget* part) { return isAny<QAbstractButton>(*part); });
    return found == parts.end() ? control : **found;
}

QTableView* findTable(QWidget& root) {
    QTableView* first = nullptr;
    for (QWidget* part : partsOf(root)) {
        auto* table = dynamic_cast<QTableView*>(part);
        if (!table || !table->isVisibleTo(&root))
            continue;
        // The focus decides before the position. Otherwise the topmost table wins, measured from
        // the root so that tables in different parents compare.
        if (table->hasFocus())
            return table;
        if (!first || table->mapTo(&root, QPoint()).y() < first->mapTo(&root, QPoint()).y())
            first = table;
    }
    return first;
}

QString textOf(const QWidget& input) {
    // A field on a page that is not in front catches up with its cursor only when it is asked.
    if (auto* field = dynamic_cast<Field*>(const_cast<QWidget*>(&input)))
        field->shownText();
    // A line that hides its input gives the characters on display, not what was typed.
    if (const auto* line = dynamic_cast<const QLineEdit*>(&input))
        return line->echoMode() == QLineEdit::Normal ? line->text() : line->displayText();
    if (const auto* view = dynamic_cast<const QAbstractItemView*>(&input))
        return view->currentIndex().data().toString();
    // Reads combo boxes and text edits by property, without a cast for each class.
    for (const char* property : {"currentText", "plainText"})
        if (const QVariant text = input.property(property); text.isValid())
            return text.toString();
    // Labels and spin boxes without an accessible name have no caption here and fall through to
    // their own text, which is returned undecorated by plainCaption().
    const QString caption = captionOf(input);
    return caption.isEmpty() ? input.property("text").toString() : plainCaption(caption);
}

bool isEditable(const QWidget& input) {
    const QTabWidget* frame = frameOf(input);
    // A widget without a readOnly property gives an invalid value, which reads as false. A tab
    // page can also be barred by its tab.
    return input.isEnabled() && !input.property("readOnly").toBool() &&
           (!frame || frame->isTabEnabled(frame->indexOf(&input)));
}

QModelIndexList entriesOf(const QAbstractItemModel& model, int column, const QModelIndex& parent) {
    QModelIndexList entries;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        entries << model.index(row, column, parent);
        // Children hang from column 0 whichever column is asked for. Each entry is followed by its
        // whole branch before the next row.
        if (const QModelIndex branch = model.index(row, 0, parent); model.hasChildren(branch))
            entries << entriesOf(model, column, branch);
    }
    return entries;
}

QList<int> shownColumns(const QTableView& table) {
    QList<int> columns;
    const QHeaderView& header = *table.horizontalHeader();
    // Goes by position on screen and returns the model's column numbers, so if column 2 was moved
    // to the front, the list begins with 2.
    for (int position = 0; position < header.count(); ++position)
        if (!header.isSectionHidden(header.logicalIndex(position)))
            columns << header.logicalIndex(position);
    return columns;
}

QString headerOf(const QTableView& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal).toString();
}

QString cellText(const QTableView& table, int row, int column) {
    const QModelIndex cell = table.model()->index(row, column);
    const QVariant check = cell.data(Qt::CheckStateRole);
    const QString text = cell.data().toString();
    // Only a cell without text is read by its check mark, and one that is partly checked reads
    // "Ne".
    return text.isEmpty() && check.isValid() ? (check.toInt() == Qt::Checked ? "Da" : "Ne") : text;
}

QString describe(QWidget& root) {
    QStringList lines{QString("window \"%1\"").arg(root.windowTitle())};
    QStringList elsewhere;
    for (const QWidget* part : partsOf(root)) {
        const QString name = part->objectName();
        // Names beginning so are those Qt gives to the inner parts of its own widgets.
        const QString text = name.startsWith("qt_") ? QString() : describeOne(*part);
        if (!part->isVisibleTo(&root)) {
            // Lists only what a caller could get at from here: a part that has a name and whose
            // page can be brought forward.
            if (!text.isEmpty() && !name.isEmpty() && isReachable(*part, root))
                elsewhere << name;
        } else if (!text.isEmpty()) {
            lines << QString("  %1%2%3: %4")
                         .arg(name.isEmpty() ? "-" : name, part->isEnabled() ? "" : " (disabled)",
                              part->hasFocus() ? " (focus)" : "", text);
        }
    }
    if (!elsewhere.isEmpty())
        lines << "  on other pages: " + elsewhere.join(", ");
    return lines.join('\n');
}

} // namespace vestar::driver
