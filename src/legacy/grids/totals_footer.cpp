/*
 * Shows a line of totals under a grid. attach() copies the grid's layout and calcTotal() then
 * fills one item a column: nameAt() ties the column to its configured name, and totalText() and
 * aggregate() turn the cursor's values into text. That order matters, because calcTotal() goes by
 * the column count that attach() sets. Signals of the grid's header, model and scroll bar keep the
 * line in step, but a changed value without a model reset needs a call to calcTotal().
 */
#include "legacy/grids/totals_footer.h"

#include "controls/grid/grid.h"
#include "platform/cursor/cursor.h"
#include "platform/expression/expression.h"
#include "platform/values/format.h"

#include <QHeaderView>
#include <QScrollBar>

#include <cmath>

namespace vestar {

// The filters run in steps, so that each function sees the values it may use. For 2, null, 4 and
// "x", Count gives 4, VCount 3, Sum 6, Avg 3 and Stdev the root of 2, about 1.41. Min and Max come
// before the numeric filter, so texts and dates have them too.
Value aggregate(Aggregate function, const QList<Value>& values) {
    QList<Value> filled = values;
    filled.removeIf([](const Value& value) { return value.isNull(); });
    switch (function) {
    case Aggregate::None: return {};
    case Aggregate::Count: return qint64(values.size());
    case Aggregate::VCount: return qint64(filled.size());
    default: break;
    }
    // A sum of nothing is 0, while a mean, a smallest or a largest value of nothing does not exist
    // and stays null.
    if (filled.isEmpty())
        return function == Aggregate::Sum ? Value(Decimal()) : Value();
    if (function == Aggregate::Min || function == Aggregate::Max) {
        Value found = filled.front();
        for (const Value& value : filled)
            if (function == Aggregate::Min ? compare(value, found) < 0 : compare(value, found) > 0)
                found = value;
        return found;
    }
    // Only numbers add up; a text or a date counts nothing.
    filled.removeIf([](const Value& value) { return !value.isNumeric(); });
    if (filled.isEmpty())
        return function == Aggregate::Sum ? Value(Decimal()) : Value();
    Decimal sum;
    for (const Value& value : filled)
        sum += value.number();
    if (function == Aggregate::Sum)
        return sum;
    const Decimal mean = sum / Decimal(filled.size());
    if (function == Aggregate::Avg)
        return mean;
    // One value has no deviation of a sample: the divisor below would be 0.
    if (filled.size() < 2)
        return {};
    Decimal squares;
    for (const Value& value : filled)
        squares += (value.number() - mean) * (value.number() - mean);
    return Decimal::fromDouble(std::sqrt((squares / Decimal(filled.size() - 1)).toDouble()));
}

QString totalText(const ColumnTotal& total, const QList<Value>& values, int decimals) {
    const Value result = aggregate(total.function, values);
    // "Avg" and "3.00" give "Avg 3.00"; an empty prefix leaves a leading blank after the join,
    // which trimmed() takes off.
    return QStringList{total.prefix, total.show ? total.show(result) : display(result, decimals)}.join(u' ').trimmed();
}

TotalsFooter::TotalsFooter(Grid& source, FooterOptions options) : m_source(source), m_options(std::move(options)) {
    setObjectName("gridfooter");
    setRowCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keyboard navigation passes it by; a click may still reach it.
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setFrameShape(NoFrame);

    QHeaderView* header = m_source.horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, this,
                     [this](int column, int, int width) { horizontalHeader()->resizeSection(column, width); });
    QObject::connect(header, &QHeaderView::sectionMoved, this, [this] { attach(); });
    QObject::connect(m_source.model(), &QAbstractItemModel::modelReset, this, [this] {
        attach();
        calcTotal();
    });
    // The two bars drive each other, so m_following stops the echo: a change here sets the grid's
    // bar, whose handler finds the flag up, does not set this one again and lowers it.
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!std::exchange(m_following, true))
            m_source.horizontalScrollBar()->setValue(value);
        m_following = false;
    });
    QObject::connect(m_source.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!std::exchange(m_following, true))
            horizontalScrollBar()->setValue(value);
        m_following = false;
    });
    attach();
    calcTotal();
}

void TotalsFooter::attach() {
    QHeaderView* header = m_source.horizontalHeader();
    setFont(m_source.font());
    setPalette(m_source.palette());
    setShowGrid(m_source.showGrid());
    setColumnCount(m_source.model()->columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        horizontalHeader()->resizeSection(column, header->sectionSize(column));
        setColumnHidden(column, header->isSectionHidden(column));
        const int visual = horizontalHeader()->visualIndex(column);
        if (visual != header->visualIndex(column))
            horizontalHeader()->moveSection(visual, header->visualIndex(column));
    }
    setRowHeight(0, m_source.verticalHeader()->defaultSectionSize());
    // Only the first time: a second run would read the policy just switched off on the grid and
    // hide the footer's bar as well.
    if (!std::exchange(m_attached, true)) {
        setHorizontalScrollBarPolicy(m_source.horizontalScrollBarPolicy());
        m_source.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    horizontalScrollBar()->setValue(m_source.horizontalScrollBar()->value());
    updateGeometry();
}

QString TotalsFooter::nameAt(int column) const {
    // columnIndex() is used as counting from 1 both ways, hence the + 1 and - 1. Anything outside
    // the configured columns gives an empty name, which gets no label and no total.
    const int configured = m_source.columnIndex(m_source.horizontalHeader()->visualIndex(column) + 1) - 1;
    const auto& columns = m_source.configData().columns;
    return configured >= 0 && configured < int(columns.size()) ? columns[size_t(configured)].name : QString();
}

void TotalsFooter::calcTotal() {
    const Cursor* cursor = m_source.boundCursor();
    const QString label = m_options.labelExpression.isEmpty() ? "TOTAL" : evaluate(m_options.labelExpression).text();
    QFont bold = font();
    bold.setBold(true);
    for (int column = 0; column < columnCount(); ++column) {
        const QString name = nameAt(column);
        QString text;
        if (name.compare(m_options.labelColumn, Qt::CaseInsensitive) == 0 && !name.isEmpty())
            text = label;
        const bool summed = std::any_of(m_options.sumColumns.begin(), m_options.sumColumns.end(), [&](const auto& sum) {
            return sum.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        });
        const auto total = std::ranges::find_if(m_options.totals, [&](const ColumnTotal& total) {
            return total.column.compare(name, Qt::CaseInsensitive) == 0;
        });
        const bool totalled = summed || (total != m_options.totals.end() && total->function != Aggregate::None);
        if (totalled && !name.isEmpty()) {
            // The rows that the grid can show: the cursor's filter applies, unsaved changes count.
            QList<Value> values;
            if (cursor && cursor->has(name))
                for (const Record& row : cursor->rows())
                    values << row.at(name);
            const int decimals = cursor && cursor->has(name) ? cursor->column(name).decimals : -1;
            // A column in sumColumns is a plain sum even when totals names it too. *total is read
            // only when summed is false, and totalled then guarantees that it was found. A label
            // in the same column is overwritten.
            text = totalText(summed ? ColumnTotal{.column = name} : *total, values, decimals);
        }
        // Each column gets a new item, empty or not, so old text goes; setItem() takes ownership
        // and deletes the one before.
        auto* item = new QTableWidgetItem(text);
        item->setFont(bold);
        item->setTextAlignment(Qt::AlignVCenter | (totalled ? Qt::AlignRight : Qt::AlignLeft));
        item->setFlags(Qt::ItemIsEnabled);
        setItem(0, column, item);
    }
}

void TotalsFooter::setOptions(FooterOptions options) {
    m_options = std::move(options);
    calcTotal();
}

QString TotalsFooter::shown(const QString& column) const {
    for (int position = 0; position < columnCount(); ++position)
        if (nameAt(position).compare(column, Qt::CaseInsensitive) == 0)
            return item(0, position) ? item(0, position)->text() : QString();
    return {};
}

// One row high: with a row of 24, no frame and a scroll bar of 16 it asks for 40.
QSize TotalsFooter::sizeHint() const {
    const int bar =
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : horizontalScrollBar()->sizeHint().height();
    return {QTableWidget::sizeHint().width(), rowHeight(0) + 2 * frameWidth() + bar};
}

} // namespace vestar
