/*
 * Shows its own copy of a cursor in a grid whose columns, totals and grouping can be described by
 * a text, and searches, copies, prints and saves what is shown. Data enters through
 * cursorToRecordset: the copy is bound, init makes one setting for each field and lays
 * `jgridinitstring` over them, and restoreSetting lays the saved file over that. An index into
 * `m_columns` is also the grid's logical column index, and much of the code relies on this. Rows
 * are named by their position in the cursor, while their sequence comes from the grid's grouped
 * rows, so moving, searching and printing translate between the two.
 */
#include "legacy/grids/browser_grid.h"

#include "app/printing/document_window.h"
#include "controls/fields/text_field.h"
#include "controls/grid/grouped_rows.h"
#include "controls/metrics.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/context/user_profile.h"
#include "framework/look/icons.h"
#include "legacy/controls/base_controls.h"
#include "legacy/data/data_files.h"
#include "platform/diagnostics/error.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/files/delimited.h"
#include "platform/report/report.h"
#include "platform/sql/database.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamWriter>

namespace vestar {
namespace {

// Key of the extra empty column, which has no field behind it; code that groups, copies or prints
// has to pass it by.
const char blankKey[] = "jGridSortKeyCol";
const char groupingEntry[] = "grupe=";       // the layout file's line of the grouping, which older files lack
const char gridCodeMarker[] = "wykgrid.txt"; // the developer's: the menu offers the grid's code

/// A text that the report prints as it stands.
QString literal(QString text) {
    // Braces mark placeholders in the report's template, so they are doubled: "{a}" is written as
    // "{{a}}".
    return text.replace(u'{', "{{").replace(u'}', "}}");
}

} // namespace

// Reads entries ended by ";" with fields parted by "#": visible, key, caption, width, total,
// prefix, format. ".T.#iznos#Iznos#80" gives a visible column `iznos` of width 80; the fields
// missing at the end read as empty.
std::vector<ColumnSetting> parseColumnSettings(const QString& text) {
    std::vector<ColumnSetting> settings;
    for (QString entry : text.split(u';')) {
        // Line breaks count as blanks, so an entry may start on a new line, as writeColumnSettings
        // writes them.
        entry.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
        if (entry.trimmed().isEmpty())
            continue;
        const QStringList fields = entry.split(u'#');
        ColumnSetting setting;
        setting.visible = fields.value(0).trimmed().toUpper().startsWith(".T.");
        setting.key = fields.value(1).trimmed();
        if (setting.key.isEmpty())
            continue;
        setting.caption = fields.value(2);
        // Read as a decimal number and cut: "80.5" gives 80. Text that is no number gives 0, which
        // configureColumns takes as no width given.
        setting.width = int(fields.value(3).trimmed().toDouble());
        // An empty field leaves the total unset, and configureColumns then keeps the one the
        // column has. A code outside 1 to 7, such as 0, sets None and so removes it.
        if (const QString total = fields.value(4).trimmed(); !total.isEmpty()) {
            const int code = total.toInt();
            setting.total = code >= 1 && code <= 7 ? Aggregate(code) : Aggregate::None;
        }
        setting.prefix = fields.value(5).trimmed();
        setting.format = fields.value(6).trimmed();
        settings.push_back(setting);
    }
    return settings;
}

// The counterpart of parseColumnSettings: fields are known by their place alone, so the order here
// and there must change together. An unset total is written as 0 and comes back as None.
QString writeColumnSettings(const std::vector<ColumnSetting>& settings) {
    QString text;
    for (const ColumnSetting& setting : settings)
        text += QStringList{setting.visible ? ".T." : ".F.",
                            setting.key,
                            setting.caption,
                            QString::number(setting.width),
                            QString::number(int(setting.total.value_or(Aggregate::None))),
                            setting.prefix,
                            setting.format}
                    .join(u'#') +
                ";\n";
    return text;
}

QString formatted(const Value& value, const QString& format, int decimals) {
    if (value.isNull())
        return {};
    // Tested before the check for numbers, because this format serves logical values too; a number
    // counts as yes unless it is zero.
    if (format == "Yes/No")
        return display(value.isNumeric() ? Value(!value.number().isZero()) : Value(value.logical()));
    // The other formats apply to numbers only. `decimals` matters just here, since the formats
    // below bring their own.
    if (!value.isNumeric() || format.isEmpty())
        return display(value, decimals);
    if (format == "General Number")
        return displayNumber(value.number(), -1, Grouping::None);
    if (format == "Fixed")
        return displayNumber(value.number(), 2, Grouping::None);
    return displayNumber(value.number(), 2); // "Currency" and "Standard"
}

BrowserGrid::BrowserGrid(const QString& name) : Container(name) {
    m_grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid.contextMenu = [this](QMenu& menu) { gridMenu(menu); };
    m_footer = std::make_unique<TotalsFooter>(m_grid, FooterOptions{});
    m_footer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* save = new BaseButton("BskComSaveGrid", "S ...", [this] { saveSetting(); });
    save->setToolTip("Spremi podatke o tabeli");
    // resetSetting calls init while `jgridinitstring` is still filled, so the grid first returns
    // to the form's columns. With the string cleared, a later init starts from the cursor's fields
    // alone. `nosavesetting` then stops every save that follows, the destructor's included, unless
    // it is set back.
    auto* reset = new BaseButton("BskComResetGrid", "R ...", [this] {
        resetSetting();
        jgridinitstring.clear();
        nosavesetting = true;
        if (onReset)
            onReset();
    });
    reset->setToolTip("Resetiraj podatke o tabeli");
    auto* print = new BaseButton("ComPrintGrid", {}, [this] { this->print(); });
    print->setIcon(icon("print"));
    print->setToolTip("Ispis / Desna tipka miša za ispis odabranih zapisa");
    print->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(print, &QWidget::customContextMenuRequested, print, [this] { this->print(true); });
    auto* properties = new BaseButton("BskcomSvojstva", {}, [this] { svojstva(); });
    properties->setIcon(icon("settings"));
    properties->setToolTip("Svojstva tabele");
    auto* expand = new BaseButton("BskcomExpand", "+ /...", [this] { expandAll(); });
    expand->setToolTip("Raširi sve grupe");
    auto* collapse = new BaseButton("BskcomNoexpand", "- /...", [this] { collapseAll(); });
    collapse->setToolTip("Skupi sve grupe");
    auto* find = new BaseButton("Bskcommandbutton1", {}, [this] { trazi(); });
    find->setIcon(icon("search"));
    find->setToolTip("Traži");
    // The buttons take no focus, so a click leaves the keyboard in the grid.
    for (Button* button : {save, reset, print, properties, expand, collapse, find})
        button->setFocusPolicy(Qt::NoFocus);

    m_band.regroup = [this](const QStringList& keys) { setGrouping(keys); };
    // The header's menu groups by the clicked column, as the grid's does by the active one for the keyboard.
    QHeaderView& header = *m_grid.horizontalHeader();
    header.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&header, &QWidget::customContextMenuRequested, &header, [this, &header](const QPoint& where) {
        QMenu menu;
        // Beside the last column the index is -1, for which nothing is added, and the empty menu
        // is then not opened.
        addGroupingEntry(menu, header.logicalIndexAt(where));
        if (!menu.isEmpty())
            menu.exec(header.mapToGlobal(where));
    });
    setContent(
        Column{m_band, m_grid, *m_footer, Row{save, reset, print, properties, expand, collapse, find, Stretch{}}});
}

BrowserGrid::~BrowserGrid() {
    // saveSetting throws when the file cannot be written, and an exception leaving a destructor
    // would end the program; hence the call goes through attempt.
    attempt([this] { saveSetting(); });
}

Cursor* BrowserGrid::rows() const {
    return m_grid.boundCursor();
}

// The order matters: init reads the fields of the bound cursor, so binding comes first, and
// restoreSetting comes last so that the operator's saved layout wins over the form's init string.
void BrowserGrid::cursorToRecordset(const Cursor& cursor) {
    Cursor& copy = m_session.put(cursor);
    copy.first();
    m_grid.bind(copy);
    m_columns.clear();
    init();
    restoreSetting();
    m_grid.setFocus();
}

// A statement passed in is remembered, so a call without one repeats the last query. The alias
// stays as it was, or is `jgrid` when nothing is bound yet.
void BrowserGrid::requery(const std::optional<QString>& sql) {
    if (sql)
        csqlparserstring = *sql;
    const QString alias = rows() ? rows()->alias() : QString("jgrid");
    cursorToRecordset(db().query(Sql(csqlparserstring)).toCursor(alias));
}

void BrowserGrid::init() {
    // Derived only when the form has set no name of its own; once filled, it stays for later
    // calls.
    if (layoutfname.isEmpty()) {
        layoutfname = userDataFolder() + u'/' + app().edition + u'_' + UserProfile::pathOf(m_grid);
    }
    // Totals in group footers.
    m_grid.setGroupFooter([this](int column, const std::vector<int>& rows) { return groupFooter(column, rows); });
    const Cursor* cursor = rows();
    if (!cursor)
        return;
    // The list is built anew, so captions, widths and totals set earlier are dropped before the
    // init string is laid over it.
    std::vector<ColumnSetting> columns;
    for (const ColumnSpec& spec : cursor->columns())
        columns.push_back({.key = spec.name, .caption = spec.name});
    m_columns = columns;
    // The init string chooses and dresses the columns but does not reorder them: they keep the
    // order of the cursor's fields.
    configureColumns(parseColumnSettings(jgridinitstring), false);
}

// Lays settings over `m_columns`, then rebuilds the grid's columns, the totals and the footer from
// the result. An empty list changes no setting and only rebuilds.
void BrowserGrid::configureColumns(const std::vector<ColumnSetting>& settings, bool applyOrder) {
    if (!settings.empty()) {
        // As soon as there is one setting, columns that no setting names are hidden.
        for (ColumnSetting& column : m_columns)
            column.visible = false;
        std::vector<ColumnSetting> ordered;
        // With columns a, b, c and settings c, a, `applyOrder` gives c, a, b; without it the order
        // stays a, b, c. In both cases b is hidden.
        for (const ColumnSetting& setting : settings) {
            const auto found = std::ranges::find_if(m_columns, [&](const ColumnSetting& column) {
                return column.key.compare(setting.key, Qt::CaseInsensitive) == 0;
            });
            // A layout may name a field that the cursor no longer has; such an entry is passed
            // over.
            if (found == m_columns.end())
                continue;
            found->visible = setting.visible;
            found->caption = setting.caption;
            found->width = setting.width;
            if (setting.total)
                found->total = setting.total;
            found->prefix = setting.prefix;
            found->format = setting.format;
            if (applyOrder) {
                ordered.push_back(*found);
                // Erased only after its copy is stored, since `found` points into the list. What
                // is left at the end are the columns that no setting named.
                m_columns.erase(found);
            }
        }
        ordered.insert(ordered.end(), m_columns.begin(), m_columns.end());
        m_columns = ordered;
        // A saved layout may already have placed the blank column; without this check each further
        // pass would add another.
        const bool hasBlank = std::ranges::any_of(m_columns, [](const ColumnSetting& c) { return c.key == blankKey; });
        if (laddblankcol && !hasBlank)
            m_columns.push_back({.key = blankKey, .caption = "¤"});
    }

    const Cursor* cursor = rows();
    std::vector<GridColumn> columns;
    std::vector<ColumnTotal> totals;
    for (const ColumnSetting& setting : m_columns) {
        GridColumn column = setting.key == blankKey
                                ? GridColumn::computed(blankKey, "¤", [](const Record&) { return Value(QString()); })
                                : GridColumn(setting.key).titled(setting.caption);
        const int decimals = cursor && cursor->has(setting.key) ? cursor->column(setting.key).decimals : -1;
        // A formatted column becomes a computed one that yields finished text. Its function holds
        // copies of key and format, because `setting` refers into a list that later calls replace.
        if (!setting.format.isEmpty() && setting.key != blankKey)
            column = GridColumn::computed(setting.key, setting.caption,
                                          [key = setting.key, format = setting.format, decimals](const Record& row) {
                                              return Value(formatted(row.at(key), format, decimals));
                                          });
        column.visible = setting.visible;
        if (setting.width > 0)
            column = column.pixelsWide(setting.width);
        columns.push_back(column);
        // Hidden columns are included, so their totals are there when the column is shown again.
        if (setting.total.value_or(Aggregate::None) != Aggregate::None)
            totals.push_back({.column = setting.key,
                              .function = *setting.total,
                              .prefix = setting.prefix,
                              .show = [format = setting.format, decimals](const Value& value) {
                                  return formatted(value, format, decimals);
                              }});
    }
    m_totals = totals;
    m_grid.setColumns(columns);
    // The grid may have moved columns back to the places that the user's profile remembers.
    for (int i = 0; i < int(m_columns.size()); ++i)
        m_grid.horizontalHeader()->moveSection(m_grid.horizontalHeader()->visualIndex(i), i);
    m_footer->setOptions({.totals = totals});
    m_footer->attach();
    m_band.follow();
}

// `rows` are positions in the cursor. The text is computed from the values of just these rows with
// the column's own total; a column without one, or without a field, gives an empty text.
QString BrowserGrid::groupFooter(int column, const std::vector<int>& rows) const {
    const Cursor* cursor = this->rows();
    if (!cursor || column < 0 || column >= int(m_columns.size()))
        return {};
    const QString& key = m_columns[size_t(column)].key;
    const auto total = std::ranges::find_if(m_totals, [&](const ColumnTotal& total) { return total.column == key; });
    if (total == m_totals.end() || !cursor->has(key))
        return {};
    QList<Value> values;
    for (const int position : rows)
        values << cursor->at(position).at(key);
    return totalText(*total, values, cursor->column(key).decimals);
}

// Passes on only keys that name a column, each once, in the given order. With a column `grad`, the
// keys "grad", "GRAD", "x" leave "grad". This lets restoreSetting hand over a saved grouping whose
// fields may be gone. A hidden column still counts.
void BrowserGrid::setGrouping(const QStringList& keys) {
    QStringList known;
    for (const QString& key : keys) {
        const bool shown = std::ranges::any_of(m_columns, [&](const ColumnSetting& column) {
            return column.key != blankKey && column.key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (shown && !known.contains(key, Qt::CaseInsensitive))
            known << key;
    }
    m_band.setGrouping(known);
}

void BrowserGrid::expandAll() {
    m_grid.expandAll();
}

void BrowserGrid::collapseAll() {
    m_grid.collapseAll();
}

void BrowserGrid::addGroupingEntry(QMenu& menu, int column) {
    if (column < 0 || column >= int(m_columns.size()) || m_columns[size_t(column)].key == blankKey)
        return;
    // Key and grouping are copied when the menu is built, and the action works on these copies.
    // With the grouping grad, ulica, choosing `grad` leaves ulica; choosing it again later gives
    // ulica, grad, since a new key goes last.
    const QString key = m_columns[size_t(column)].key;
    QStringList keys = grouping();
    const bool grouped = keys.contains(key, Qt::CaseInsensitive);
    const QString caption = m_grid.headerCaption(column);
    menu.addAction((grouped ? "Ne grupiraj po : " : "Grupiraj po : ") + caption, [this, keys, key, grouped]() mutable {
        if (grouped)
            keys.removeIf([&](const QString& each) { return each.compare(key, Qt::CaseInsensitive) == 0; });
        else
            keys << key;
        setGrouping(keys);
    });
}

QString BrowserGrid::genJgridCode() const {
    const QString code = layoutCode();
    // The code is returned in any case; the marker only decides whether it is also written and
    // opened.
    if (hasDeveloperMarker(gridCodeMarker)) {
        const QString path = userDataFolder() + "/GSG.TXT";
        QSaveFile file(path);
        // The file replaces the old one only at commit, so a failed write leaves the earlier text
        // in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(code.toUtf8()) < 0 || !file.commit())
            throw Error(QString("Kod tabele nije zapisan u \"%1\": %2").arg(path, file.errorString()));
        prompts().openUrl(QUrl::fromLocalFile(path));
    }
    return code;
}

QString BrowserGrid::layoutCode() const {
    std::vector<ColumnSetting> settings;
    const QHeaderView& header = *m_grid.horizontalHeader();
    // Visual order is what preserves columns the operator has dragged: the sequence of entries is
    // all that a layout says about their places.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (column < 0 || column >= int(m_columns.size()))
            continue;
        ColumnSetting setting = m_columns[column];
        setting.visible = !m_grid.isColumnHidden(column);
        if (setting.visible) // a hidden column keeps the width that it had
            setting.width = pixelsAt96Dpi(m_grid, m_grid.columnWidth(column));
        setting.total = setting.total.value_or(Aggregate::None);
        settings.push_back(setting);
    }
    return writeColumnSettings(settings);
}

// Answers cursor positions, not grid lines.
std::vector<int> BrowserGrid::selectedRows() const {
    QList<int> lines;
    for (const QModelIndex& index : m_grid.selectionModel()->selectedRows())
        lines << index.row();
    // The selection's own order need not be that of the screen, while copying, printing and
    // selectedKey work from top to bottom.
    std::ranges::sort(lines);
    std::vector<int> rows;
    for (const int line : lines)
        for (const int position : m_grid.rowsAt(line))
            rows.push_back(position);
    return rows;
}

void BrowserGrid::copyToClip() {
    const Cursor* cursor = rows();
    if (!cursor)
        return;
    m_grid.refreshNode();
    std::vector<int> positions = selectedRows();
    // With nothing selected, the current line is copied, provided the cursor stands on a row.
    if (positions.empty() && cursor->hasRow())
        positions = m_grid.rowsAt(m_grid.currentIndex().row());
    std::vector<int> columns;
    for (int column = 0; column < int(m_columns.size()); ++column)
        if (!m_grid.isColumnHidden(column) && m_columns[column].key != blankKey)
            columns.push_back(column);
    QApplication::clipboard()->setText(pastedRows({}, int(positions.size()), [&](int row) {
        QList<PastedField> fields;
        // Each field carries both the raw value and the text that the grid shows for it.
        for (const int column : columns)
            fields.push_back({m_grid.rowValue(positions[row], column), m_grid.rowText(positions[row], column)});
        return fields;
    }));
}

void BrowserGrid::selectAll() {
    notify("Markiram podatke .... ");
    m_grid.selectAll();
    prompts().clearNotice();
}

// Joins the key's values over the selected rows, with text in double quotes and nulls left out.
QString BrowserGrid::selectedKey(const QString& key, const QString& separator) const {
    const Cursor* cursor = rows();
    if (!cursor || !cursor->has(key))
        return {};
    QString result;
    QString before;
    bool first = true;
    for (const int position : selectedRows()) {
        const Value value = cursor->at(position).value(key);
        const QString text = value.isText()   ? u'"' + value.text() + u'"'
                             : value.isNull() ? ".NULL."
                                              : display(value, cursor->column(key).decimals);
        const QString trimmed = value.isText() ? value.text().trimmed() : text.trimmed();
        // Only neighbours are compared, so repeats vanish fully just where equal values stand
        // together: 5, 5, 7, 5 with "," gives 5,7,5. A null between two equal values parts them,
        // and both are written.
        if ((first || trimmed != before) && text != ".NULL.")
            result += text + separator;
        before = trimmed;
        first = false;
    }
    result.chop(separator.isEmpty() ? 0 : 1);
    return result;
}

// Turns the cursor's row into its place in the grid's order: with the order 4, 0, 2 and the cursor
// at position 2, the answer is 2. Without a current row it is -1.
int BrowserGrid::placeInOrder() {
    const Cursor* cursor = rows();
    if (!cursor || !cursor->hasRow())
        return -1;
    m_grid.refreshNode();
    const std::vector<int>& order = m_grid.groupedRows().order();
    return int(std::ranges::find(order, cursor->position()) - order.begin());
}

void BrowserGrid::moveInOrder(int place) {
    const std::vector<int>& order = m_grid.groupedRows().order();
    // A place outside the order is ignored, so stepping past the last row or moving in an empty
    // grid does nothing.
    if (place >= 0 && place < int(order.size()))
        m_grid.showRow(order[size_t(place)]);
}

void BrowserGrid::prvi() {
    moveInOrder(0);
}

void BrowserGrid::zadnji() {
    // Relies on the order holding each row of the cursor; with no rows the place is -1, which
    // moveInOrder ignores.
    if (rows())
        moveInOrder(rows()->count() - 1);
}

// A group's header line stands on the group's first row, so from there the next row is that one.
void BrowserGrid::sljedeci() {
    if (const int place = placeInOrder(); place >= 0)
        moveInOrder(m_grid.isOnRow() ? place + 1 : place);
}

void BrowserGrid::predhodni() {
    // Zero is the first row and -1 means no row; neither has a predecessor.
    if (const int place = placeInOrder(); place > 0)
        moveInOrder(place - 1);
}

void BrowserGrid::trazi() {
    Cursor* cursor = rows();
    const int column = m_grid.currentIndex().column();
    // The blank column fails the last test, as the cursor has no such field.
    if (!cursor || column < 0 || column >= int(m_columns.size()) || !cursor->has(m_columns[column].key))
        return;
    const QString key = m_columns[column].key;
    // The search compares the formatted text and not the stored value, so the operator can type
    // what the cell shows.
    const auto shown = [&](const Record& row) {
        return formatted(row.value(key), m_columns[column].format, cursor->column(key).decimals);
    };
    BaseForm question("Upitnik ");
    TextField answer{ColumnSpec{"trazeno", ColumnType::Text, 100}, {.caption = "Traženi podatak "}};
    // Offers the current cell's text as the start, or nothing on a group's header line, which
    // stands for no single row.
    answer.assign(cursor->hasRow() && m_grid.isOnRow() ? shown(cursor->row()) : QString());
    question.setContent(answer);
    question.addAcceptButton("Ok", "cmdok");
    question.addCancelButton("Odustajem");
    const QString wanted = question.run() ? answer.value().text().trimmed() : QString();
    if (!wanted.isEmpty()) {
        // In the grid's order, from the row after the current one, then again from the top.
        const int place = placeInOrder();
        // On a header line the search begins with the group's first row itself, otherwise one row
        // further.
        const int from = place < 0 ? 0 : m_grid.isOnRow() ? place + 1 : place;
        const std::vector<int>& order = m_grid.groupedRows().order();
        const int count = int(order.size());
        int found = -1;
        // With five rows and the current place 3, the places tried are 4, 0, 1, 2, 3, so the
        // current row comes last. With no rows the loop does not run, and the remainder is never
        // taken by zero.
        for (int step = 0; step < count && found < 0; ++step) {
            const int position = order[size_t((from + step) % count)];
            if (shown(cursor->at(position)).startsWith(wanted, Qt::CaseInsensitive))
                found = position;
        }
        if (found >= 0)
            m_grid.showRow(found);
        else
            tell(" Traženi podatak ne postoji ! ", Question::Icon::Warning, "Pazite");
    }
    m_grid.setFocus();
}

void BrowserGrid::svojstva() {
    editBrowserGridProperties(*this);
}

QString BrowserGrid::merged(const QString& text) const {
    return mergeText(text, Scope());
}

// Copies the printed rows as text into a cursor of its own, writes a report template to suit the
// visible columns, and shows the document laid out from the two.
void BrowserGrid::print(bool selectedOnly) {
    const Cursor* cursor = rows();
    if (!cursor)
        return;
    m_grid.refreshNode();
    const GroupedRows& groups = m_grid.groupedRows();
    // Both lists follow the grid's order, so rows of one group stand together, as the closing of
    // groups below requires.
    const std::vector<int> positions = selectedOnly ? selectedRows() : groups.order();

    // The printed columns show what the grid shows, in its order.
    std::vector<int> printed;
    const QHeaderView& header = *m_grid.horizontalHeader();
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (column >= 0 && column < int(m_columns.size()) && !m_grid.isColumnHidden(column) &&
            m_columns[column].key != blankKey)
            printed.push_back(column);
    }
    // Each line carries the headings of its groups, which the report's groups print over their rows, and each group
    // ends in a line of its footer's texts, whatever the grid shows of it.
    const auto cell = [](int column) { return QString("c%1").arg(column); };
    const auto heading = [](int level) { return QString("g%1").arg(level); };
    std::vector<ColumnSpec> specs;
    // All fields are text, because they hold what the grid shows, already formatted.
    for (const int column : printed)
        specs.push_back({cell(column), ColumnType::Text});
    for (int level = 0; level < groups.levels(); ++level)
        specs.push_back({heading(level), ColumnType::Text});
    DataSession session;
    Cursor& lines = session.create("jgridprint", specs);
    // Climbs from the row's innermost group to the outermost and stores each at its level: a row
    // in group 7, whose parent is group 2, gives 2, 7.
    const auto chainOf = [&](int position) {
        std::vector<int> chain(size_t(groups.levels()), -1);
        for (int group = groups.groupOf(position); group >= 0; group = groups.group(group).parent)
            chain[size_t(groups.group(group).level)] = group;
        return chain;
    };
    // Fills the headings of the first `levels` levels and leaves the deeper ones empty, so a
    // footer line belongs to its own group and to none inside it.
    const auto headed = [&](const std::vector<int>& chain, int levels) {
        Record line;
        for (int level = 0; level < groups.levels(); ++level)
            line.set(heading(level), level < levels ? m_grid.groupHeading(chain[size_t(level)]) : QString());
        return line;
    };
    const auto closeGroups = [&](const std::vector<int>& chain, int from) {
        // Inner groups close before the ones around them, down to level `from`.
        for (int level = int(chain.size()) - 1; level >= from; --level) {
            Record line = headed(chain, level + 1);
            bool any = false;
            for (const int column : printed) {
                const QString text = m_grid.groupFooter(chain[size_t(level)], column);
                line.set(cell(column), text);
                any = any || !text.isEmpty();
            }
            // A group whose footer has no text in the printed columns gets no line.
            if (any)
                lines.append(line);
        }
    };
    std::vector<int> open;
    for (const int position : positions) {
        const std::vector<int> chain = chainOf(position);
        if (!open.empty()) {
            // The first level at which the chains part is where closing starts. After 2, 7 a row
            // with 2, 9 closes group 7 alone; one with 3, 10 closes 7 and then 2; one with 2, 7
            // again closes nothing.
            const auto differs = std::ranges::mismatch(open, chain).in1 - open.begin();
            closeGroups(open, int(differs));
        }
        open = chain;
        Record line = headed(chain, groups.levels());
        for (const int column : printed)
            line.set(cell(column), m_grid.rowText(position, column));
        lines.append(line);
    }
    // No further row follows to close the last groups. With no rows at all `open` is empty, and
    // nothing is added.
    closeGroups(open, 0);
    lines.first();

    // The folder and the session both end with this method, so the document handed to showDocument
    // must not depend on them.
    QTemporaryDir folder;
    const QString path = folder.filePath("jgrid.xml");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Ispis tabele nije moguće pripremiti: " + file.errorString());
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    xml.writeAttribute("title", "Ispis tabele");
    // Expects exactly three texts, for the left, the middle and the right.
    const auto band = [&](const char* name, const QStringList& texts) {
        xml.writeStartElement(name);
        xml.writeStartElement("row");
        xml.writeAttribute("gap", "3");
        for (const auto& [text, align] : {std::pair{texts[0], "left"}, {texts[1], "center"}, {texts[2], "right"}}) {
            xml.writeStartElement("text");
            xml.writeAttribute("align", align);
            xml.writeCharacters(text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
    };
    // Braces are doubled after the merging, so those that a merged value brings along print as
    // text too.
    band("page-header",
         {literal(merged(chederstringl)), literal(merged(chederstringc)), literal(merged(chederstringr))});
    // The page numbers skip literal, because here the braces are meant as the report's
    // placeholders.
    band("page-footer", {literal(merged(cfooterstringl)), literal(merged(cfooterstringc)), "Str. {page} od {pages}"});
    xml.writeStartElement("table");
    for (int level = 0; level < groups.levels(); ++level) {
        xml.writeStartElement("group");
        xml.writeAttribute("by", heading(level));
        xml.writeAttribute("label", '{' + heading(level) + '}');
        xml.writeAttribute("total", "");
        xml.writeEndElement();
    }
    bool anyTotal = false;
    for (const int column : printed) {
        xml.writeStartElement("column");
        xml.writeAttribute("label", literal(m_grid.headerCaption(column)));
        // Each column takes its share of the paper as it does of the grid.
        xml.writeAttribute("width", QString::number(std::max(1, m_grid.columnWidth(column))) + u'*');
        const QString& key = m_columns[column].key;
        // The printed fields are all text, so the alignment is decided by the field in the source
        // cursor. Its blank row tells the type even when there are no rows.
        if (cursor->has(key) && cursor->blankRow().value(key).isNumeric())
            xml.writeAttribute("align", "right");
        // Takes the text as the grid's footer shows it, so paper and screen agree.
        const QString total = m_footer->shown(key);
        if (!total.isEmpty()) {
            xml.writeAttribute("total", literal(total));
            anyTotal = true;
        }
        xml.writeCharacters(QString("{c%1}").arg(column));
        xml.writeEndElement();
    }
    if (!anyTotal)
        xml.writeAttribute("total", "");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The template gets its final name only here, so this must precede layOutReport, which is
    // given that path.
    if (!file.commit())
        throw Error("Ispis tabele nije moguće pripremiti: " + file.errorString());
    showDocument(layOutReport({.templatePath = path, .cursor = "jgridprint"}, session), reportPreviewCaption);
}

void BrowserGrid::saveSetting() {
    // Without a cursor there may be no columns to describe, and writing then would replace a good
    // layout with an empty one.
    if (nosavesetting || layoutfname.isEmpty() || !rows())
        return;
    QString layout = layoutCode();
    // Written only when there is a grouping, as in "grupe=grad,ulica;".
    if (!grouping().isEmpty())
        layout += groupingEntry + grouping().join(u',') + ";\n";
    QSaveFile file(layoutfname);
    if (!file.open(QIODevice::WriteOnly) || file.write(layout.toUtf8()) < 0 || !file.commit())
        throw Error(QString("Izgled tabele nije spremljen u \"%1\": %2").arg(layoutfname, file.errorString()));
}

void BrowserGrid::restoreSetting() {
    QFile file(layoutfname);
    // Without a readable file, what init has set up stays as it is.
    if (layoutfname.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString layout = QString::fromUtf8(file.readAll());
    // The grouping's entry has no "#", so the columns' reading passes it by.
    configureColumns(parseColumnSettings(layout), true);
    // A file without the grouping's line leaves the list empty, and setGrouping then removes any
    // grouping still in force.
    QStringList keys;
    for (const QString& entry : layout.split(u';')) {
        if (const QString trimmed = entry.trimmed(); trimmed.startsWith(groupingEntry))
            keys = trimmed.mid(int(strlen(groupingEntry))).split(u',', Qt::SkipEmptyParts);
    }
    for (QString& key : keys)
        key = key.trimmed();
    setGrouping(keys);
}

// Returns to what init sets up, whether or not the operator agrees to delete the file. If it is
// kept, the next cursorToRecordset reads it again.
void BrowserGrid::resetSetting() {
    setGrouping({});
    if (!layoutfname.isEmpty() && QFile::exists(layoutfname) &&
        prompts().ask({.text = "Obrisati datoteku " + layoutfname, .title = "Poruka", .buttons = {"Da", "Ne"}}) == 0)
        QFile::remove(layoutfname);
    init();
}

// Works both ways, counting from 1 and including hidden columns: if `iznos` is the second column,
// "iznos" gives 2 and 2 gives "iznos". An unknown key, a number out of range or a value of another
// type gives an empty value.
Value BrowserGrid::getKeyOrIndex(const Value& keyOrIndex) const {
    if (keyOrIndex.isText()) {
        for (int i = 0; i < int(m_columns.size()); ++i)
            if (m_columns[i].key.compare(keyOrIndex.text(), Qt::CaseInsensitive) == 0)
                return i + 1;
        return {};
    }
    const qint64 position = keyOrIndex.isNumeric() ? keyOrIndex.integer() : 0;
    return position >= 1 && position <= qint64(m_columns.size()) ? Value(m_columns[position - 1].key) : Value();
}

void BrowserGrid::gridMenu(QMenu& menu) {
    menu.addAction("Označi sve", [this] { selectAll(); });
    menu.addAction("Kopiraj u Clipboard", [this] { copyToClip(); });
    menu.addSeparator();
    menu.addAction("Traži", [this] { trazi(); });
    menu.addAction("Ispis", [this] { print(); });
    menu.addAction("Ispis samo označeno ...", [this] { print(true); });
    menu.addSeparator();
    menu.addAction("Svojstva", [this] { svojstva(); });
    // The current index has column -1 when the grid has no current cell, and then no grouping
    // entry is added.
    addGroupingEntry(menu, m_grid.currentIndex().column());
    if (hasDeveloperMarker(gridCodeMarker))
        menu.addAction("Genereira kod za grid", [this] { genJgridCode(); });
}

} // namespace vestar
