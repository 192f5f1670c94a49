/*
 * Fills a combo box from a query and copies fields of the chosen row to other controls. requery()
 * loads the rows into m_list, adds the extra items and builds the choices in the same order, so
 * that an entry's index is also its row. addStoredValues(), run after each edit and requery, moves
 * m_list to the chosen row and hands it to storeValues(), which finds each target from a text
 * path.
 */
#include "legacy/lookups/lookup_combo.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "platform/expression/value_text.h"
#include "platform/sql/database.h"

namespace vestar {
namespace {

QWidget* childNamed(QWidget& within, const QString& name) {
    for (QWidget* child : within.findChildren<QWidget*>())
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

/// Each list has a cursor of its own.
QString uniqueAlias() {
    static int lists = 0;
    return "lookup_" + QString::number(++lists);
}

} // namespace

// With "naziv=this.parent.txtNaziv" the path starts at the control, "this" stays there, "parent"
// goes up one, and "txtNaziv" is looked for below that widget, then in the whole window. When that
// finds no Field, the last name in lower case becomes a property of the widget reached. A step
// that leads nowhere skips only its own pair.
void storeValues(QWidget& control, const QString& storedValues, const Record& row) {
    for (const QString& pair : storedValues.split(',', Qt::SkipEmptyParts)) {
        const qsizetype equal = pair.indexOf('=');
        if (equal < 0)
            continue;
        const QString field = pair.left(equal).trimmed();
        QStringList path = pair.mid(equal + 1).trimmed().split('.');
        const QString last = path.takeLast().trimmed();
        QWidget* object = &control;
        for (const QString& step : path) {
            if (!object)
                break;
            if (step.trimmed().compare("this", Qt::CaseInsensitive) == 0)
                continue;
            object = step.trimmed().compare("parent", Qt::CaseInsensitive) == 0 ? object->parentWidget()
                                                                                : childNamed(*object, step.trimmed());
        }
        if (!object)
            continue;
        const Value value = row.value(field, false);
        // Where the box is not a direct child, it is one of the form's.
        QWidget* target = childNamed(*object, last);
        if (!target)
            target = childNamed(*object->window(), last);
        if (auto* box = dynamic_cast<Field*>(target)) {
            // A field that the row lacks, or a value that the box cannot hold, leaves it as it was.
            if (row.has(field))
                attempt([&] { box->setValue(value); });
        } else
            object->setProperty(last.toLower().toUtf8(),
                                row.has(field) ? QVariant(convToChar(value)) : QVariant(false));
    }
}

LookupCombo::LookupCombo(FieldSource source, LookupComboOptions options, FieldOptions fieldOptions)
    : ComboField(std::move(source), {}, std::move(fieldOptions)), m_options(std::move(options)) {
    onEdited = [this] { addStoredValues(); };
    requery();
}

void LookupCombo::requery(const Sql& select) {
    m_options.select = select;
    QueryResult result;
    if (!select.text().isEmpty())
        result = db().query(select);
    m_list = std::make_unique<Cursor>(result.toCursor(uniqueAlias()));
    // A result without columns gets one text column, so that the extra items have a place and
    // front() below is valid.
    if (m_list->columns().empty())
        m_list = std::make_unique<Cursor>(m_list->alias(), std::vector<ColumnSpec>{{"entry", ColumnType::Text}});
    const QString first = m_list->columns().front().name;
    for (const QString& entry : m_options.extraItems)
        m_list->append({{first, entry}});

    QList<Choice> choices;
    for (const Record& row : m_list->rows())
        choices.append({row.at(first).text().trimmed(), row.at(first).text().trimmed()});
    setItems(choices);
    // An empty value takes the first extra item ahead of the first queried row, though the extras
    // stand last in the list.
    if (isEmpty(value()) && !choices.isEmpty())
        assign(m_options.extraItems.isEmpty() ? choices.front().code : m_options.extraItems.front());
    addStoredValues();
}

void LookupCombo::addStoredValues() {
    if (m_options.storedValues.isEmpty() || !m_list)
        return;
    // The entries are the list's rows, in order; a value set from outside is found by its text.
    const QString chosen = value().text().trimmed();
    const QString first = m_list->columns().front().name;
    // The index is preferred because two rows may show the same text, and a search by text could
    // not tell them apart.
    if (currentIndex() < 0 || itemText(currentIndex()).trimmed() != chosen)
        m_list->locate([&](const Record& row) { return row.at(first).text().trimmed() == chosen; });
    else
        m_list->moveTo(currentIndex());
    storeValues(*this, m_options.storedValues, m_list->hasRow() ? m_list->row() : Record());
}

} // namespace vestar
