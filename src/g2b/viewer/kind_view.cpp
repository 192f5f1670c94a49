/*
 * Builds the view of one message from its MessageKind: a form of read-only controls, then, for a
 * kind that has one, a grid of the errors read from the XML. The fields get their values once,
 * when the view is built. The errors go into the cursor `m_errors`, which the grid shares with the
 * text of the reason below it, so the two stay on the same error.
 */
#include "g2b/viewer/kind_view.h"

#include "controls/controls.h"
#include "g2b/viewer/reported_errors.h"

#include <QHeaderView>

namespace vestar {
namespace {

constexpr int leastWidth = 620;
constexpr int widthWithErrors = 780;
constexpr int errorRows = 8;
constexpr int textLines = 4;

template <class Control>
QWidget* filledControl(const MessageField& field, const XmlElement& message, int lines = 0) {
    auto* control =
        new Control(field.shape(), {.caption = field.caption, .width = field.width, .lines = lines, .readOnly = true});
    control->assign(field.valueIn(message));
    return control;
}

// Dates and amounts also end in a TextField; the column type that shape() gives tells them apart.
QWidget* controlFor(const MessageField& field, const XmlElement& message) {
    if (field.reading == MessageField::Reading::Tick)
        return filledControl<CheckField>(field, message);
    if (field.reading == MessageField::Reading::LongText)
        return filledControl<EditField>(field, message, textLines);
    return filledControl<TextField>(field, message);
}

// A field with an empty caption joins the line before it: an MRN, an LRN captioned "" and a date
// make two lines, the first holding both numbers. The first field of a kind must therefore have a
// caption, since lines.back() needs a line to exist.
Form formOf(const std::vector<MessageField>& fields, const XmlElement& message) {
    std::vector<Item> lines;
    for (const MessageField& field : fields) {
        const Item control = controlFor(field, message);
        if (field.caption.isEmpty())
            lines.back() = Row{lines.back(), control};
        else
            lines.push_back(control);
    }
    return Form(lines);
}

/// How the errors of one ErrorTable are read and shown.
struct ErrorLook {
    QList<Record> (*read)(const XmlElement& message);
    std::vector<GridColumn> columns;
    bool reasonBelow = false; ///< of the current row, in place of a column
    QString caption = {};
};

// The default serves the plain functional errors. ErrorTable::None would land there too, but the
// constructor asks for a table only when the kind has one.
ErrorLook lookOf(ErrorTable table) {
    switch (table) {
    case ErrorTable::Rejection:
        return {functionalErrors, {errordesc.errorpointer, errordesc.errorreason}, false, "Funkcionalne greške"};
    case ErrorTable::Xml: return {xmlErrors, {GridColumn::recordNumber(), errordesc.errorreason}};
    case ErrorTable::Listed:
        return {listedErrors, {errordesc.errortype, errordesc.itemnrref, errordesc.errorpointer}, true};
    default: return {functionalErrors, {errordesc.errortype, errordesc.errorpointer}, true};
    }
}

} // namespace

KindView::KindView(const MessageKind& kind, const XmlElement& message)
    : Container("view"), m_errors(errordesc), m_hasErrorTable(kind.errors != ErrorTable::None) {
    std::vector<Item> parts;
    if (!kind.fields.empty())
        parts.push_back(formOf(kind.fields, message));
    if (m_hasErrorTable)
        std::ranges::move(errorTable(kind.errors, message), std::back_inserter(parts));
    setScrollingContent(Column(parts));
}

// Returns the grid alone, or the grid and the current error's reason. The cursor is filled and set
// to its first record before the controls are bound to it.
std::vector<Item> KindView::errorTable(ErrorTable table, const XmlElement& message) {
    const ErrorLook look = lookOf(table);
    for (const Record& error : look.read(message))
        m_errors.append(error);
    m_errors.first();

    // Rows wrap only where the reason is a column of the grid, as it is the long text.
    auto* grid = new Grid(
        errordesc, {.caption = look.caption, .name = "grid1", .localNavigation = true, .wrap = !look.reasonBelow});
    grid->bind(m_errors);
    grid->setColumns(look.columns);
    grid->setMinimumHeight(errorRows * grid->verticalHeader()->defaultSectionSize());
    if (!look.reasonBelow)
        return {grid};

    auto* reason =
        new EditField(errordesc.errorreason, {.name = "flderrorreason", .lines = textLines, .readOnly = true});
    reason->bind(m_errors);
    return {grid, reason};
}

// Raises the width only: a height of 0 in expandedTo() leaves the container's own height as it is.
QSize KindView::sizeHint() const {
    return Container::sizeHint().expandedTo({m_hasErrorTable ? widthWithErrors : leastWidth, 0});
}

} // namespace vestar
