/*
 * Turns a condition with references to the box into a bound query, and keeps the row it finds for
 * the other controls. The typed value goes through dataConvert and dataValid to verdict(), which
 * calls seek(); lookup() fills the same m_returnRow from a form instead. While that form is open,
 * m_inLookup keeps the check from seeking.
 */
#include "legacy/lookups/seek_box.h"

#include "data/database/db.h"
#include "legacy/lookups/lookup_combo.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/expression/scope.h"
#include "platform/sql/database.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace vestar {

SeekBox::SeekBox(FieldSource source, SeekBoxOptions options, FieldOptions fieldOptions)
    : TextField(std::move(source), fieldOptions), m_options(std::move(options)) {
    if (!m_options.transform.isEmpty())
        dataConvert = [this](const Value& value) {
            // The expression sees a variable `this` with the single field `value`, so it can refer
            // to nothing else of the box.
            return evaluate(m_options.transform, Variables(Record{{"this", Record{{"value", value}}}}));
        };
    if (!m_options.condition.isEmpty())
        dataValid = [this](const Record&) { return m_inLookup || verdict(); };
}

int SeekBox::seek() {
    m_returnRow = {};
    m_seekResult = 0;
    if (m_options.condition.isEmpty() || m_options.table.isEmpty())
        return 0;
    // The condition is the developer's; only the box's properties come from outside, and they are bound.
    static const QRegularExpression property(R"(\bTHIS\.(\w+))");
    // With the whole condition in upper case, the pattern needs to know only one spelling of THIS.
    const QString condition = m_options.condition.toUpper();
    QString text;
    QList<Value> values;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : property.globalMatch(condition)) {
        // "this.value = oz_nal" becomes "? = OZ_NAL" with the box's value as the one bound value.
        // Each reference adds one question mark and one value, in the same order.
        text += condition.mid(from, match.capturedStart() - from) + '?';
        from = match.capturedEnd();
        const QString name = match.captured(1).toLower();
        if (name == "value") {
            values << value();
        } else {
            // The name is in lower case by now and Qt matches property names by case, so only a
            // property named wholly in lower case is reached.
            const QVariant held = widget().property(name.toUtf8());
            if (!held.isValid())
                throw Error(QString("Polje %1 nema svojstvo %2.").arg(widget().objectName(), name));
            values << Value(held.toString());
        }
    }
    text += condition.mid(from);
    const QList<Record> rows =
        db().rows(Sql("SELECT * FROM ") + sqlName(m_options.table) + Sql(" WHERE " + text, values));
    m_seekResult = int(rows.size());
    if (!rows.isEmpty()) {
        m_returnRow = rows.first();
        storeValues(widget(), m_options.storedValues, m_returnRow);
    }
    // Marked when the outcome is not the wanted one: no row with mustExist set, or one row or more
    // with it off.
    markNotFound((m_seekResult > 0) != m_options.mustExist);
    return m_seekResult;
}

bool SeekBox::verdict() {
    const bool found = seek() > 0;
    if (found == m_options.mustExist || !m_options.alertMessage)
        return true;
    tell(m_options.mustExist ? m_options.message0 : m_options.message1, Question::Icon::Stop, "Greška");
    return false;
}

void SeekBox::autoRefresh() {
    refreshNode();
    seek();
}

void SeekBox::lookup() {
    if (!isEditable() || !m_options.lookupForm)
        return;
    // Set aside so that an empty m_returnRow after the form means that nothing was chosen; the old
    // row is then put back.
    const Record before = std::exchange(m_returnRow, {});
    {
        const QScopedValueRollback inLookup(m_inLookup, true);
        cdocmd = {};
        m_options.lookupForm({.lookupobj = this,
                              .lookuptable = m_options.table,
                              .lookuporder = m_options.lookupOrder,
                              .lookupfilter = m_options.lookupFilter});
        // Focus returns and the command runs while m_inLookup is still set, so a check that either
        // sets off passes without a seek. The command is taken out before the call and so runs
        // once.
        setFocus();
        if (const auto command = std::exchange(cdocmd, {}))
            command();
    }
    if (m_returnRow.isEmpty()) {
        m_returnRow = before;
        return;
    }
    // A copy, because a seek set off by setValue() would overwrite m_returnRow. The chosen row is
    // put back afterwards.
    const Record chosen = m_returnRow;
    if (!m_options.returnField.isEmpty())
        setValue(chosen.value(m_options.returnField));
    m_returnRow = chosen;
    storeValues(widget(), m_options.storedValues, chosen);
}

bool SeekBox::claimsKey(QKeyCombination key) const {
    return (key == QKeyCombination(Qt::Key_F5) && m_options.lookupForm) || TextField::claimsKey(key);
}

bool SeekBox::event(QEvent* event) {
    // Its own look-up form, in place of a field's pick list.
    if (event->type() == QEvent::KeyPress)
        m_lastKeyF5 = static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5;
    if (event->type() == QEvent::KeyPress && m_options.lookupForm) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F5 && key->modifiers() == Qt::NoModifier) {
            lookup();
            return true;
        }
    }
    return TextField::event(event);
}

void SeekBox::showEvent(QShowEvent* event) {
    TextField::showEvent(event);
    // Only the first showing seeks; hiding the box and showing it again leaves its value and row
    // as they are.
    if (!std::exchange(m_shownOnce, true))
        autoRefresh();
}

} // namespace vestar
