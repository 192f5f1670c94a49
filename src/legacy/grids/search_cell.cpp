/*
 * Turns typing in a grid cell into a search. Keys reach handleKey() through an event filter set on
 * focus; they collect in m_search until Enter calls keySeek(), which scans the cursor's rows or
 * has the adapter queried again. m_heldRecno, taken at each key, is the row to return to when
 * nothing fits. m_seekMode is raised before a search moves the focus, so that the focus events
 * leave the text and the held caption alone, and the next focus gain lowers it. restoreHeader()
 * forgets the text, so it must follow the search.
 */
#include "legacy/grids/search_cell.h"

#include "controls/containers/dialog_form.h"
#include "controls/grid/grid.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "legacy/controls/base_controls.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/prompts.h"
#include "platform/sql/database.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vestar {

// The range from '0' to '~' takes in digits, unaccented letters and signs such as ':' and '_';
// both quotes lie below '0' and so stay out. Lower-case letters pass too, since handleKey() raises
// them afterwards.
bool isSearchCharacter(QChar character) {
    static const QString others = QStringLiteral(" %*-./ČčĆćĐđŠšŽž");
    const char16_t code = character.unicode();
    return (code >= '0' && code <= '~') || others.contains(character);
}

SearchCell::SearchCell(FieldSource source, FieldOptions options)
    : SearchCell(std::move(source), std::move(options), Generation{}) {}

SearchCell::SearchCell(FieldSource source, FieldOptions options, Generation generation)
    : TextField(std::move(source), std::move(options)), m_generation(generation) {
    setReadOnly(true);
}

Grid* SearchCell::grid() const {
    return dynamic_cast<Grid*>(parentNode());
}

int SearchCell::headerColumn() const {
    const Grid* owner = grid();
    return owner ? owner->columnOf(source().shape.name) : -1;
}

void SearchCell::showSearch() {
    if (Grid* owner = grid(); owner && searchPreview)
        owner->setHeaderCaption(headerColumn(), m_search);
}

void SearchCell::restoreHeader() {
    if (Grid* owner = grid(); owner && searchPreview && !m_heldCaption.isEmpty())
        owner->setHeaderCaption(headerColumn(), m_heldCaption);
    colourHeader(QColor(192, 192, 192));
    m_search.clear();
}

void SearchCell::colourHeader(const QColor& colour) const {
    if (Grid* owner = grid(); owner && m_generation.colouredHeader)
        owner->setHeaderBackground(headerColumn(), colour);
}

bool SearchCell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress && inGridActive)
        return handleKey(*static_cast<QKeyEvent*>(event));
    return TextField::eventFilter(watched, event);
}

// Qt runs the filter installed last first, and installing one again moves it to the front, so this
// is repeated at each focus gain.
void SearchCell::focusInEvent(QFocusEvent* event) {
    // Ahead of the grid's own handling of the open cell, which would take Enter to the next cell.
    installEventFilter(this);
    TextField::focusInEvent(event);
    if (!inGridActive)
        return;
    // The focus comes back from a search: the header may still show the search text, which must
    // not be held as the caption.
    if (std::exchange(m_seekMode, false))
        return;
    if (const Grid* owner = grid(); owner && searchPreview)
        m_heldCaption = owner->headerCaption(headerColumn());
}

void SearchCell::focusOutEvent(QFocusEvent* event) {
    if (inGridActive && !m_seekMode)
        restoreHeader();
    TextField::focusOutEvent(event);
}

bool SearchCell::handleKey(const QKeyEvent& key) {
    const Cursor* cursor = boundCursor();
    m_heldRecno = cursor ? cursor->recno() : 0;
    // Shift and the number pad do not count as modifiers here. Ctrl with Enter, say, falls through
    // to the end, which drops the search text.
    const bool plain = !(key.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier));
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && m_search.isEmpty())
        return false;
    if (enter && plain) {
        keySeek();
        window()->setProperty("prekid", true);
        restoreHeader();
        return true;
    }
    if (key.key() == Qt::Key_Backspace && plain) {
        colourHeader(Qt::white);
        if (m_search.isEmpty()) {
            if (bell)
                QApplication::beep();
        } else {
            m_search.chop(1);
            showSearch();
        }
        return true;
    }
    if (key.key() == Qt::Key_Delete && plain)
        return true;
    if (plain && key.text().size() == 1 && isSearchCharacter(key.text().front()) &&
        (m_generation.percentSearches || key.text() != "%")) {
        m_search += key.text().toUpper();
        showSearch();
        if (m_generation.dialogPerCharacter && sqlSearch) {
            // The dialog has the focus only for a while: the text collects on.
            m_seekMode = true;
            inputSearch(*this, m_search);
        }
        return true;
    }
    // Pressed alone these only prepare the next key: dropping the text here would lose it at each
    // capital letter typed with Shift.
    if (key.key() == Qt::Key_Shift || key.key() == Qt::Key_AltGr || key.key() == Qt::Key_Control)
        return false;
    restoreHeader();
    return false;
}

// With "AB " typed the query gets "AB%", the blanks at the ends dropped; locate() compares the
// text as typed, blanks included.
bool SearchCell::keySeek() {
    if (!boundCursor() || m_search.isEmpty())
        return false;
    if (sqlSearch)
        return querySearch("LIKE", m_search.trimmed() + u'%');
    return locate();
}

QString SearchCell::locatedField() const {
    return locateExpression.isEmpty() ? source().shape.name : locateExpression.section('.', -1);
}

// Compares the text that display() gives, not the stored value. With "AB" typed, a value "Abc"
// fits when values are raised to upper case and does not when they are compared as they stand.
bool SearchCell::locate() {
    Cursor* cursor = boundCursor();
    Grid* owner = grid();
    const QString field = locatedField();
    if (!cursor || !cursor->has(field))
        return false;
    // In the cursor's order, so that a sorted grid finds the first row that it shows.
    int found = -1;
    for (int position = 0; position < cursor->count() && found < 0; ++position) {
        const QString value = vestar::display(cursor->at(position).value(field));
        if ((m_generation.valuesInUpperCase ? value.toUpper() : value).startsWith(m_search))
            found = position;
    }
    const int column = owner ? std::max(owner->currentIndex().column(), 0) : 0;
    const auto moveTo = [&](int position) {
        if (owner)
            owner->moveToCell(position, column);
        else
            cursor->moveTo(position);
    };
    // Back to the held record by its number, as its position may differ; position 0 serves when it
    // is gone.
    if (found < 0) {
        int position = 0;
        for (int at = 0; at < cursor->count(); ++at)
            if (cursor->recnoAt(at) == m_heldRecno)
                position = at;
        moveTo(position);
        return false;
    }
    // Raised only when the row changes. Left standing without a focus change to use it up, the
    // flag would make the next focus loss keep the old search text and header.
    if (cursor->recnoAt(found) != m_heldRecno) {
        m_seekMode = true;
        moveTo(found);
    }
    return true;
}

namespace {

/// "a.b" gives "b", "a.b.c" also "b", and a name without a point itself.
QString columnOf(const QString& expression) {
    return expression.contains(u'.') ? expression.section(u'.', 1, 1) : expression;
}

// Column names go into the SQL text itself, as a parameter can only stand for a value; an empty
// name or one with a point, blank or quote is refused.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

/// Both sides in brackets, so that an OR in either keeps to its own side.
QString bothOf(const QString& clause, const QString& condition) {
    // Given "a = 1 OR b = 2" and "c = 3" it returns "(a = 1 OR b = 2) AND (c = 3)"; a blank clause
    // leaves the condition alone, since empty brackets would be no valid SQL.
    return clause.trimmed().isEmpty() ? condition : "(" + clause + ") AND (" + condition + ")";
}

} // namespace

// Builds the condition in one of three ways, refills the grid, and asks the operator when no row
// came. The result tells of the search itself, so it is false even after other rows have filled
// the grid again. sqlSearch must be set; both callers test it first.
bool SearchCell::querySearch(const QString& comparison, const QString& value) {
    DataCursor& adapter = *sqlSearch;
    const QString expression = locateExpression.isEmpty() ? source().shape.name : locateExpression;
    const QString column = columnOf(expression).toUpper();
    const QString field = source().shape.name.section(u'.', -1).toUpper();
    const QString qualified = adapter.updateTable.toUpper() + u'.' + field;
    if (!isPlainName(column) || !isPlainName(field))
        return false;
    const QString where = adapter.where.text(), having = adapter.having.text(), order = adapter.orderBy.text();
    // The typed text is bound, and a "%" in it is a wildcard of LIKE.
    adapter.parameters.set("ingridsearch", value);
    const QString test = u' ' + comparison + " ?ingridsearch";

    QString searchWhere = where, searchHaving, searchOrder;
    // The commas added at the ends let the last name match as well and keep "T.OPIS" from matching
    // "T.OPIS2".
    if (!adapter.updateTable.isEmpty() && (adapter.sqlNameList().toUpper() + u',').contains(qualified + u',')) {
        // The typed text is in upper case.
        searchWhere = bothOf(where, (comparison == "LIKE" ? "UPPER(" + qualified + u')' : qualified) + test);
        searchOrder = qualified;
    } else if (db().dialect() == Dialect::Sqlite) {
        // A column of the select list alone: HAVING reaches it in a grouped select, WHERE in any other.
        if (adapter.groupBy.trimmed().isEmpty())
            searchWhere = bothOf(where, column + test);
        else
            searchHaving = column + test;
        searchOrder = column;
    } else {
        // Blanks around item and column make it a whole-word match. For column "OPIS" the item
        // "t.naz AS OPIS" fits and gives the term "t.naz", because standard SQL does not let a
        // WHERE use an alias of the select list; "t.naz AS OPIS2" does not fit.
        for (const QString& item : adapter.fieldsWithDelimiter().split(u';', Qt::SkipEmptyParts)) {
            if (!(u' ' + item + u' ').contains(u' ' + column + u' '))
                continue;
            const QString term = item.contains(" AS ") ? item.section(" AS ", 0, 0).trimmed() : item.trimmed();
            searchWhere = bothOf(searchWhere, term + test);
            searchOrder = term;
        }
    }
    adapter.orderBy = searchOrder;
    adapter.having = searchHaving;
    adapter.limit = 0;

    Grid* owner = grid();
    // The search condition stays in the adapter's WHERE only during the query; the earlier clause
    // is put back at once, so that a later query does not inherit it.
    const auto refill = [&] {
        adapter.requeryCa(true);
        adapter.where = where;
        if (owner)
            owner->bind(adapter.cursor());
    };
    adapter.where = searchWhere;
    refill();
    const bool found = !adapter.cursor().isEmpty();
    if (!found) {
        const int answer = prompts().ask(
            {.text = " Za ovaj uvijet ne postoje podaci ! ", .title = "Poruka", .buttons = {"Vrati", "Prikaži sve"}});
        if (answer == 0) {
            adapter.having = having;
            adapter.limit = where.trimmed().isEmpty() ? 100 : 0;
        } else {
            adapter.having = QString();
        }
        adapter.where = where;
        refill();
        adapter.orderBy = order;
    }
    Cursor& rows = adapter.cursor();
    if (!rows.goTo(m_heldRecno))
        rows.first();
    m_seekMode = true;
    if (owner) {
        owner->refreshNode();
        owner->moveToCell(rows.position(), std::max(headerColumn(), 0));
    }
    setFocus();
    return found;
}

OlderSearchCell::OlderSearchCell(FieldSource source, FieldOptions options)
    : SearchCell(
          std::move(source), std::move(options),
          {.percentSearches = false, .valuesInUpperCase = false, .dialogPerCharacter = true, .colouredHeader = true}) {}

// Goes by equality where the base class uses LIKE, so typing "AB" finds "AB" but not "ABC". After
// a query it lands on the first row rather than the held one, and returns whether any row came.
bool OlderSearchCell::keySeek() {
    if (!boundCursor() || searchString().isEmpty())
        return false;
    if (!lsqlsearch || !sqlSearch)
        return locate();
    DataCursor& adapter = *sqlSearch;
    const QString column = columnOf(locateExpression.isEmpty() ? source().shape.name : locateExpression);
    if (!isPlainName(column))
        return false;
    adapter.parameters.set("ingridsearch", searchString().trimmed());
    const QString condition = column + " = ?ingridsearch";
    const QString where = adapter.where.text();
    // HAVING acts only on a grouped select, on either engine.
    if (adapter.groupBy.trimmed().isEmpty())
        adapter.where = bothOf(where, condition);
    else
        adapter.having = condition;
    adapter.requeryCa(true);
    adapter.where = where;
    Grid* owner = grid();
    Cursor& rows = adapter.cursor();
    if (owner)
        owner->bind(rows);
    rows.first();
    setSeekMode(true);
    if (owner) {
        owner->refreshNode();
        owner->moveToCell(rows.position(), std::max(headerColumn(), 0));
    }
    setFocus();
    return !rows.isEmpty();
}

void inputSearch(SearchCell& cell, const QString& initial) {
    BaseForm dialog("Traži");
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* body = new QWidget;
    auto* value = new QLineEdit(initial);
    value->setObjectName("inputsearchexp");
    auto* operators = new QComboBox;
    operators->setObjectName("cmbOperator");
    operators->addItems({"Like", "<>", ">=", "<=", ">", "<", "$"});
    operators->setCurrentIndex(0);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(operators);
    column->addWidget(value);
    dialog.setContent(body);
    // It has no way out but its value: leaving the box searches.
    bool searched = false;
    // Qt sends editingFinished on Enter and again when the box loses the focus, which closing the
    // dialog can bring about; the flag lets only the first one search.
    QObject::connect(value, &QLineEdit::editingFinished, &dialog, [&] {
        if (std::exchange(searched, true) || !cell.sqlSearch)
            return;
        cell.querySearch("=", value->text().trimmed());
        dialog.done(QDialog::Accepted);
    });
    QWidget::setTabOrder(operators, value);
    value->setFocus();
    dialog.run();
}

} // namespace vestar
