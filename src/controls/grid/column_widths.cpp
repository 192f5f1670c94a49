#include "controls/grid/column_widths.h"

#include "controls/grid/grid_model.h"
#include "controls/grid/text_room.h"
#include "controls/metrics.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>

namespace vestar {
namespace {

constexpr int sampleRows = 80;
constexpr int widestText = 48;
constexpr int widestCell = 28;
constexpr int widestEmpty = 12;
constexpr int narrowestLongText = 16;
constexpr int longestCode = 24; // a GRN
constexpr int sortArrowRoom = 8;

int sum(const QList<int>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

/// Whole parts of `amount` in the proportion of the weights. They add up to it, unless no weight is given.
QList<int> shares(int amount, const QList<int>& weights) {
    QList<int> parts;
    int remaining = sum(weights);
    for (const int weight : weights) {
        parts << (remaining > 0 ? int(qint64(amount) * weight / remaining) : 0);
        amount -= parts.last();
        remaining -= weight;
    }
    return parts;
}

} // namespace

ColumnWidths::ColumnWidths(QTableView& view, const GridModel& model) : m_view(view), m_model(model) {
    QObject::connect(view.horizontalHeader(), &QHeaderView::sectionResized, &view, [this] {
        m_draggedByOperator |=
            !m_fitting && m_view.horizontalHeader()->underMouse() && QGuiApplication::mouseButtons() == Qt::LeftButton;
    });
}

ColumnWidths::~ColumnWidths() = default;

void ColumnWidths::reset() {
    m_widths.clear();
    m_sawRows = m_draggedByOperator = false;
}

TextRoom& ColumnWidths::room() const {
    if (!m_room || m_room->font() != m_view.font()) {
        m_room = std::make_unique<TextRoom>(m_view.font());
        m_headerWidths.clear();
    }
    return *m_room;
}

int ColumnWidths::headerWidth(const QString& header) const {
    const QFont& font = room().font(); // which forgets the widths of another font
    if (const auto known = m_headerWidths.constFind(header); known != m_headerWidths.cend())
        return *known;
    QFont bold = font;
    bold.setBold(true);
    return m_headerWidths[header] = QFontMetrics(bold).horizontalAdvance(header) + sortArrowRoom;
}

int ColumnWidths::contentWidth(int column) const {
    TextRoom& room = this->room();
    const int rows = m_model.rowCount();
    const int sampled = std::min(rows, sampleRows);
    int width = 0;
    for (int sample = 0; sample < sampled; ++sample) {
        // The first screenful, and rows spread over the rest up to the last.
        const int row = sample < sampleRows / 2 ? sample : int(qint64(rows - 1) * sample / (sampled - 1));
        width = std::max(width, room.of(QStringView(m_model.textAt(row, column)).left(2 * widestText)));
    }
    return std::min(width, textWidth(m_view, widestText));
}

ColumnWidths::Width ColumnWidths::measured(int column) const {
    const GridModel::Shown& shown = m_model.column(column);
    const bool letters = shown.shape.valueType() == Value::Type::Text;
    const int declared = shown.entryFormat ? shown.entryFormat->characters() : 0;
    const auto roomFor = [&](int count) { return letters ? textWidth(m_view, count) : digitsWidth(m_view, count); };
    if (shown.pixels > 0) {
        int given = screenPixels(m_view, shown.pixels);
        // A width in pixels was counted in another font. The values that a field holds are never cut, nor is a code
        // or a running number, which is read whole or not at all: it has room for its values, and in a cell for what
        // may be typed there.
        const bool code = (letters && !shown.compute && declared > 0 && declared <= longestCode) || shown.showsRecno;
        const int content = (shown.byField || code) && m_model.rowCount() > 0 ? contentWidth(column) : 0;
        if (content > 0)
            given = std::max(given, content + fieldPadding);
        if (code && shown.cell)
            given = std::max(given, roomFor(declared) + fieldPadding);
        // Nor is a header cut, which names what the column holds.
        const int header = shown.header.trimmed().isEmpty() ? 0 : headerWidth(shown.header);
        given = std::max(given, header + fieldPadding);
        // A long text keeps its width but for a small gap, which it closes rather than have the grid scroll sideways
        // for a few letters' worth, where the headers of its neighbours widened them.
        if (!shown.byField || shown.showsRecno)
            return {given, given, given, true,
                    letters && !shown.showsRecno && (declared == 0 || declared > longestCode)};
        // The width of a field, or of its header where that is wider, is what its column takes where the window has
        // room for every column. Where it has not, a name or a description gives way as a measured one does, and then
        // the others, but for the row number, down to what their values and header need.
        if (letters && declared > longestCode)
            return {given, std::min(given, std::max(header, roomFor(narrowestLongText))), given, true, true};
        return {given, std::min(given, std::max(content, header) + fieldPadding), given, true};
    }

    int content = shown.width > 0 ? roomFor(shown.width) : contentWidth(column);
    // A row number needs no room for values that are not there yet.
    if (shown.width == 0 && !shown.showsRecno && (shown.cell || m_model.rowCount() == 0)) {
        const int most = shown.cell && letters ? widestCell : widestEmpty;
        content = std::max(content, roomFor(declared > 0 ? std::min(declared, most) : most));
    }
    const int header = headerWidth(shown.header);
    const int wanted = std::max(content, header) + fieldPadding;
    const bool longText =
        letters && (shown.compute ? wanted > roomFor(longestCode) : declared == 0 || declared > longestCode);
    if (!longText)
        return {wanted, wanted, wanted};
    // Room for the longest value in capitals is all that a text can use.
    const int most = declared > 0 ? roomFor(declared) * 5 / 4 : QWIDGETSIZE_MAX;
    const int least = roomFor(std::max(narrowestLongText, shown.width / 2));
    const int narrowest = std::min(wanted, std::max(header, least)), widest = std::max(wanted, most);
    return {wanted, narrowest, widest, false, narrowest != widest};
}

bool ColumnWidths::measure() {
    // What was guessed without rows gives way to what the rows need.
    if (m_model.rowCount() > 0 && !std::exchange(m_sawRows, true))
        m_widths.clear();
    m_widths.resize(m_model.columnCount());
    for (int column = 0; column < m_widths.size(); ++column) {
        if (!m_model.column(column).visible)
            continue;
        // A value that needs more room also needs more before its column gives way.
        if (const Width now = measured(column); now.wanted > m_widths[column].wanted)
            m_widths[column] = now;
        else
            m_widths[column].least = std::max(m_widths[column].least, now.least);
    }
    return fit();
}

int ColumnWidths::wantedWidth() const {
    return std::accumulate(m_widths.begin(), m_widths.end(), 0,
                           [](int sum, Width width) { return sum + width.wanted; });
}

QList<int> ColumnWidths::sharedOut(int room) const {
    const int spare = room - wantedWidth();
    QList<int> widths;
    for (const Width& width : m_widths)
        widths << width.wanted;
    if (spare < 0) {
        // The long texts give way first; the other columns that can, only once those are as narrow as they go.
        giveWay(widths, giveWay(widths, -spare, true), false);
        return widths;
    }

    QList<int> weights;
    for (const Width& width : m_widths)
        weights << (width.longText && !width.given ? width.wanted : 0);
    const QList<int> extra = shares(spare, weights);
    for (int column = 0; column < widths.size(); ++column)
        widths[column] = std::min(widths[column] + extra[column], m_widths[column].most);
    return widths;
}

int ColumnWidths::giveWay(QList<int>& widths, int shortage, bool longTexts) const {
    QList<int> weights;
    for (int column = 0; column < widths.size(); ++column) {
        const Width& width = m_widths[column];
        weights << (width.longText == longTexts ? widths[column] - width.least : 0);
    }
    const int given = std::min(shortage, sum(weights));
    const QList<int> parts = shares(given, weights);
    for (int column = 0; column < widths.size(); ++column)
        widths[column] -= parts[column];
    return shortage - given;
}

void ColumnWidths::closeGap(QList<int>& widths, int room) const {
    const int gap = room - sum(widths);
    QList<int> weights, measuredWidths;
    for (int column = 0; column < widths.size(); ++column) {
        const Width& width = m_widths[column];
        // A width of its own is given up only where the room is short.
        weights << (width.longText && (gap < 0 || !width.given) ? widths[column] : 0);
        measuredWidths << (width.given ? 0 : widths[column]);
    }

    // A scroll bar for a few letters' worth would be a nuisance; one for more is better than unreadable names.
    if (-gap > sum(weights) / 5)
        return;
    const QList<int> extra = shares(gap, sum(weights) > 0 ? weights : measuredWidths);
    for (int column = 0; column < widths.size(); ++column)
        widths[column] += extra[column];
}

bool ColumnWidths::fit() {
    if (m_draggedByOperator || m_fitting || m_widths.size() != m_model.columnCount())
        return false;
    const QScopedValueRollback fitting(m_fitting, true);
    const int room = m_view.viewport()->width();
    QList<int> widths = sharedOut(room);
    closeGap(widths, room);
    bool changed = false;
    for (int column = 0; column < widths.size(); ++column) {
        if (widths[column] > 0 && widths[column] != m_view.columnWidth(column)) {
            changed |= !m_view.isColumnHidden(column); // whose width is 0 while it is hidden
            m_view.setColumnWidth(column, widths[column]);
        }
    }
    return changed;
}

} // namespace vestar
