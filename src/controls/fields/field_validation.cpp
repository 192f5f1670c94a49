/*
 * Checks a field's value and connects the field to its code list. process() runs the rules, the
 * look-up and the hooks, brings dependent fields into step, records the outcome for the current
 * record and tells the parent. A pick takes the same path: callLookup() opens the list, and
 * picked() stores the key and keeps the row, so that the check can use it without another read.
 */
#include "controls/fields/field.h"

#include "controls/fields/field_lookup.h"
#include "framework/controller/controller.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace vestar {

using namespace std::chrono_literals;

void Field::process() {
    // Hooks and notes below may lead back here; a nested call returns at once and leaves the
    // running check to finish.
    if (m_processing)
        return;
    const QScopedValueRollback processing(m_processing, true);
    m_unchecked = false;
    m_lookupData = {};

    // A check that could not be made must not pass the value, and is made again before the next task.
    bool valid = isExempt && isExempt();
    // valid turns true only at the end, so a refusal or an exception on the way leaves it false.
    // An exempt value is valid from the start and skips the rules, the look-up and the fills.
    const bool checked = attempt([&] {
        Record row;
        if (valid || !passesRules(row))
            return;
        m_lookupData = row.isEmpty() ? row : lookup().result(row);
        if (dataValid && !dataValid(m_lookupData))
            return;
        keepOthersInStep(row);
        valid = true;
    });
    if (checked)
        m_checkFailed.remove(currentRecno());
    else
        m_checkFailed.insert(currentRecno());
    // Comes after m_checkFailed is updated, because the message shown depends on it.
    recordOutcome(valid);
    if (m_cell || (valid && m_traits.settlesWhenValid))
        setUpdatedStatus(false, this);

    // Runs for refused values too, so listeners hear of each check whatever its outcome.
    attempt([this] {
        if (onValueChanged)
            onValueChanged();
        Note note{Note::ValueChanged, this, {{"alias", ""}}};
        if (!m_traits.advisory)
            note.data.set("lookupdata", m_lookupData);
        notifyParent(note);
    });
}

// An empty value is judged by canBeEmpty alone, with no look-up and no test for uniqueness. The
// row stays empty unless the list has a match.
bool Field::passesRules(Record& row) {
    if (dataConvert)
        store(dataConvert(value()));
    if (isEmpty(value()))
        return rules().canBeEmpty;

    if (const auto found = lookupRow())
        row = *found;
    else if (rules().mustBeInLookup && (m_traits.advisory || lookup().canCheck()))
        return false;
    return !rules().mustBeUnique || isUnique();
}

std::optional<Record> Field::lookupRow() {
    // Two rows may share a key, so the picked row is preferred to a new search while its key,
    // fitted to the column, still equals the value. Typing something else ends that.
    if (m_pickedRow && shape().fit(lookup().keyOf(*m_pickedRow)) == value())
        return m_pickedRow;
    auto row = lookup().find(searchValue());
    if (!row && rules().autoComplete) {
        row = lookup().complete(searchValue());
        // The list's spelling replaces the typed one: if "hr" is completed by a row with key "HR",
        // the field then holds "HR".
        if (row)
            store(lookup().keyOf(*row));
    }
    return row;
}

bool Field::isUnique() {
    Controller* owner = controller();
    // Without a controller there is nobody to ask, and the value counts as not unique.
    return owner && owner->chkIsUnique(SearchParam::byField(shape().name, value()).in(m_source.alias));
}

// The fills run first. The updateRuledObjects hook takes the place of the note to the parent.
void Field::keepOthersInStep(const Record& row) {
    for (const auto& fill : m_fills)
        fill(row);
    if (updateRuledObjects) {
        updateRuledObjects(m_lookupData);
    } else if (m_traits.sendsRuledNote) {
        Note note{Note::UpdateRuledObjects, this, m_lookupData};
        notifyParent(note);
    }
}

void Field::recordOutcome(bool valid) {
    if (valid)
        m_refused.remove(currentRecno());
    else if (!m_unreadable)
        m_refused.insert(currentRecno(), storedValue());
    refreshStatus();
    // No message appears while the pick list is open, since the operator is still choosing.
    if (!valid && !m_traits.advisory && !going2Lookup())
        notify(m_checkFailed.contains(currentRecno()) ? "Unesenu vrijednost nije moguće provjeriti."
                                                      : "  Unešena vrijednost nije ispravna !!!  ",
               2s);
}

// The target is held by reference and has to live as long as this field can be checked. Emptying
// this field blanks the target, while a row without lookupField leaves it alone.
void Field::fills(Field& target, const QString& lookupField) {
    m_fills.push_back([this, &target, lookupField](const Record& row) {
        if (isEmpty(value()))
            target.setValue(target.shape().blank());
        else if (row.has(lookupField))
            target.setValue(row.at(lookupField));
    });
}

void Field::fills(const ColumnSpec& target, const QString& lookupField) {
    m_fills.push_back([this, target, lookupField](const Record& row) {
        Cursor* cursor = boundCursor();
        // An empty value comes with an empty row, so the fallback writes the target's blank.
        if (cursor && (isEmpty(value()) || row.has(lookupField)))
            cursor->set(target.name, row.value(lookupField, target.blank()));
    });
}

Value Field::searchValue() const {
    return lookupSearchValue ? lookupSearchValue(value()) : value();
}

FieldLookup& Field::lookup() {
    if (!m_lookup) {
        const auto onCallback = [this](const TaskCallback& callback) {
            Note note{Note::Callback, this, {}, &callback};
            if (m_traits.sendsCallbackNote)
                notifyParent(note);
        };
        m_lookup = std::make_unique<FieldLookup>(onCallback, [this](const Record& row) { picked(row); });
    }
    // Passed on every call so that changed rules take effect; an unchanged entry costs only a
    // comparison.
    m_lookup->setEntry(rules().lookup);
    return *m_lookup;
}

bool Field::going2Lookup() const {
    return m_lookup && m_lookup->isPicking();
}

// A bound field needs a current row to receive the pick, while an unbound one needs only to be
// editable.
void Field::callLookup() {
    const Cursor* cursor = boundCursor();
    if (!isEditable() || (cursor && !cursor->hasRow()))
        return;
    // A cell whose look-up the operator opened is worked in, as one typed into.
    openAsCell(false);
    const OperatorPress press;
    try {
        lookup().pick(searchValue(), m_options.pickMode, [this](Record& search) {
            // The parent may change the search carried in the note, and whatever the note then
            // holds is what the list uses.
            Note note{Note::CallLookup, this, search};
            if (!m_traits.advisory)
                notifyParent(note);
            search = note.data;
        });
    } catch (const std::exception& error) {
        logError(error);
        // The list's own read may have told already that the server is out of reach.
        if (toldAlready(error))
            return;
        const auto* known = dynamic_cast<const Error*>(&error);
        tell(toldFailure("Popis za odabir nije moguće otvoriti.", known ? known->message() : QString(), false),
             Question::Icon::Stop);
    }
}

void Field::picked(const Record& row) {
    m_widget.activateWindow();
    if (m_widget.isVisible())
        m_widget.setFocus(Qt::ActiveWindowFocusReason);
    attempt([&] {
        // With this hook set, the field neither stores nor checks anything itself.
        if (onPicked)
            return onPicked(row);
        // Checked even when the value stays the same, since two rows may share it.
        store(lookup().keyOf(row));
        markChanged();
        m_pickedRow = row;
        m_leftByKey = false;
        // process() clears this mark; without checksOnPick it stays set for the later check.
        m_unchecked = true;
        if (m_options.checksOnPick)
            process();
        refreshStatus();
    });
}

// An id that the list does not know leaves the value untouched.
void Field::procLookup(qint64 uqId) {
    if (const auto row = lookup().findBy("uq_id", uqId))
        assign(lookup().keyOf(*row));
}

// Drops the components but keeps the entry, so the next look-up makes them again.
void Field::releaseLinkedObject() {
    if (m_lookup)
        m_lookup->release();
}

} // namespace vestar
