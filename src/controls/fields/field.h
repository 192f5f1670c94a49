#pragma once

#include "controls/fields/entry_format.h"
#include "controls/fields/field_options.h"
#include "controls/fields/status_colour.h"
#include "framework/tree/node.h"

#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QEvent;
class QKeyEvent;
class QLabel;

namespace vestar {

class CursorWatch;
class FieldLookup;
struct CursorEvent;

/// The operator is still in the field while a menu or another window has the keyboard.
bool isTemporary(Qt::FocusReason reason);

/// Enter moves on as Tab does, but only to what takes typing in the node's form: past the tabs of its pages, and from
/// its last field round to its first rather than out into the navigator, where the next Enter would open another
/// screen. Where its first step has reached what takes no typing, this goes on from there. From a dialog's last field
/// it presses the default button.
void moveOnByEnter(const Node& node, QWidget& reached);

/// What the text box, edit box, combo box and check box share, on a form or as a grid's cell: the binding to a column,
/// rules, look-ups, validation, colours and notes.
///
///     TextField code{gdhead.ctydestcode, {.format = "!"}};
///     TextField name{gdhead.ctydestname};
///     code.fills(name, "naziv");
///
/// A field follows its cursor by itself, shown or not. What is typed reaches the cursor, and is validated, when the
/// field is left or a task starts. Leaving is never refused: an invalid value turns red and holds back the save.
class Field : public Node {
public:
    ~Field() override;

    /// What is being typed, if that can be read; else what the cursor, or an unbound field, holds.
    Value value() const;
    /// Writes the value. When it differs from the old one, the field is marked changed, validated, and sends
    /// ValueChanged. False when it could not be written, which is logged.
    bool setValue(const Value& value);
    /// Writes the value and nothing else: a dialog's default, a computed total.
    void assign(const Value& value);
    /// The value as it is shown.
    QString shownText();
    /// Does what leaving the field does.
    void commit();
    /// Drops what was typed and has not been taken over yet.
    void discardTyping();
    bool isTyping() const { return m_typing; }
    /// What was typed is no value of the column, so the cursor still holds the old one.
    bool isUnreadable() const { return m_unreadable; }

    /// Read from their source on first use. May be changed at any time, the look-up included.
    FieldRules& rules();
    /// Sets rules, look-up and options by the names that the data dictionary uses, and ignores other names.
    void parseParam(const Record& settings);
    /// Opens the pick list, as F5 does. Nothing happens without a look-up.
    void callLookup();
    /// Takes the value from the look-up's row with this `uq_id`.
    void procLookup(qint64 uqId);
    /// The look-up row of the last validation; empty when there was none.
    const Record& lookupData() const { return m_lookupData; }
    /// Whether a pick list is open.
    bool going2Lookup() const;

    // Hooks, in the order in which they run. `row` is the look-up's row, and empty when none was found.

    /// The field is about to be entered: the place to change its rules, look-up or items.
    std::function<void()> onEnter;
    /// The operator has typed a character, ticked the box or chosen an entry.
    std::function<void()> onEdited;
    /// While it answers true, any value is valid, also one that was refused before, and nothing is looked up or filled.
    std::function<bool()> isExempt;
    /// Normalises the value before it is checked.
    std::function<Value(const Value& value)> dataConvert;
    /// What to search the look-up for, in place of the value.
    std::function<Value(const Value& value)> lookupSearchValue;
    /// The last check. False makes the value invalid.
    std::function<bool(const Record& row)> dataValid;
    /// Keeps other fields in step with a value that passed. Runs in place of the UpdateRuledObjects note.
    std::function<void(const Record& row)> updateRuledObjects;
    /// A changed value was processed, valid or not; the ValueChanged note follows.
    std::function<void()> onValueChanged;
    /// Takes the row chosen in the pick list, in place of setValue().
    std::function<void(const Record& row)> onPicked;

    /// Keeps `target` on a field of the look-up's row: emptied with this field, left alone when no row is found.
    void fills(Field& target, const QString& lookupField);
    /// The same for a column of this field's own row, such as a grid's name column.
    void fills(const ColumnSpec& target, const QString& lookupField);

    QWidget& widget() const { return m_widget; }
    const FieldSource& source() const { return m_source; }
    const FieldOptions& options() const { return m_options; }
    /// Follows this cursor, whatever its alias, instead of one found through the parents.
    void bind(Cursor& cursor);
    /// Null while the field keeps its value itself.
    Cursor* boundCursor() const;

    QString caption() const;
    void setCaption(const QString& caption);
    /// Read-only fields are passed over by Tab.
    void setEditable(bool editable);
    /// Makes it read-only for a while, as in a locked document. Unlocking leaves a read-only field read-only.
    void setLocked(bool locked);
    bool isEditable() const { return !m_options.readOnly && !m_lockedFromOutside; }
    void setEntryMask(const QString& mask, const QString& format = {});
    EntryFormat entryFormat() const;
    StatusColour statusColour() const;
    /// Shows a value that passed in red all the same, as a look-up box does with one that its table lacks.
    void markNotFound(bool notFound);

    // For layouts and grids.

    /// The label that shows the caption. It is hidden and disabled with the field.
    void setLabel(QLabel* label);
    /// Makes it the one control that serves all rows of a grid's column.
    void serveAsCell();
    bool isCell() const { return m_cell; }
    /// A cell that opened by itself, as its grid took the keyboard without a move of the operator's, and in which
    /// the operator has neither typed nor opened the look-up since, takes no Esc of its own: the Esc goes on to the
    /// form. Until then it is drawn as the closed cell beneath it, which the next key opens.
    void openAsCell(bool byItself);
    /// Whether Esc leaves this open cell, dropping what was typed, in place of reaching the form.
    bool takesEsc() const;
    /// Whether the row still holds a value that was refused.
    bool isRefusedAt(int position) const;

    QWidget* nodeWidget() const override { return &m_widget; }
    QString boundAlias() const override;
    bool procDataEntry() override;
    bool valueIsValid() const override;
    void resetStatus() override;
    void refreshNode() override;
    void releaseLinkedObject() override;
    void bindControls() override;
    void setUpdatedStatus(bool updated, Node* sender) override;
    bool claimsKey(QKeyCombination key) const override;

protected:
    /// Where the kinds of field differ.
    struct Traits {
        bool sendsRuledNote = true;
        bool sendsCallbackNote = false;
        bool settlesWhenValid = false; ///< a value that passed is no longer marked changed
        bool advisory = false;         ///< a failed check only colours: no notice, and the save goes on
    };

    Field(QWidget& widget, FieldSource source, FieldOptions options, Traits traits);

    virtual void display(const Value& value) = 0;
    virtual QString displayedText() const = 0;
    /// Nothing when what was typed is no value of the column.
    virtual std::optional<Value> enteredValue() const = 0;
    virtual void lock(bool locked) = 0;
    /// The column's shape or the mask has changed.
    virtual void formatChanged() {}
    virtual void captionChanged() {}
    /// Opens the widget's own list, for F5 on a field without a look-up. False when it has none.
    virtual bool openOwnList() { return false; }

    /// The operator changed what the widget shows.
    void edited();
    /// The same for a change that is complete, a tick or a choice: it reaches the cursor at once.
    void chosen();
    /// The operator moves over the entries of a list: shown, and taken over only when the field is left.
    void browsed();
    /// A paste or a drop that would make the text `length` characters long. One longer than the column holds is
    /// refused with a notice that gives the limit, and answers false.
    bool admitsInsertion(qsizetype length) const;
    /// A key was refused because the text is as long as the column holds. The first such key since the field was
    /// entered is told with a notice that gives the limit, so that the operator does not type on into nothing.
    void refuseKeyWhenFull() const;
    /// For the widget's event(): true when the event was used up.
    bool fieldEvent(QEvent* event);
    /// The reason that the widget is to see in place of a focus event's own. A panel that goes behind another, and
    /// comes to the front again, takes its field's keyboard away and gives it back as a window that goes behind another
    /// does, so that the field waits as the operator left it: its typing, its caret and its selection.
    std::optional<Qt::FocusReason> focusWithItsPanel(const QEvent& event);
    /// Commits before Tab picks the next field, since the hooks may enable or disable it.
    void leaveByKey();
    void redisplay();
    const ColumnSpec& shape() const { return m_source.shape; }

private:
    void cursorChanged(const CursorEvent& event);
    Value storedValue() const;
    void store(const Value& value);
    int currentRecno() const;
    bool isChangedInThisRow() const;
    bool awaitsCheck() const;
    void markChanged();
    void beginEdit();
    bool takeTyped();
    bool keyPressed(const QKeyEvent& key);
    void entered();
    void applyEditable();
    void refreshStatus();
    StatusColour statusOfValue() const;

    void process();
    bool passesRules(Record& row);
    bool isUnique();
    void keepOthersInStep(const Record& row);
    void recordOutcome(bool valid);
    Value searchValue() const;
    FieldLookup& lookup();
    std::optional<Record> lookupRow();
    void picked(const Record& row);

    QWidget& m_widget;
    FieldSource m_source;
    FieldOptions m_options;
    Traits m_traits;
    FieldRules m_rules;
    QPointer<QLabel> m_label;
    std::unique_ptr<CursorWatch> m_watch;
    std::unique_ptr<FieldLookup> m_lookup;
    std::vector<std::function<void(const Record&)>> m_fills;

    Value m_ownValue;
    Value m_valueBeforeTyping;
    Record m_lookupData;
    std::optional<Record> m_pickedRow; ///< stands in for the silent look-up while the value is the picked one
    QHash<int, Value> m_refused;       ///< by record number
    QSet<int> m_checkFailed;           ///< those of them whose check could not be made
    int m_changedRecno = 0;
    StatusColour m_colour = StatusColour::Settled;
    bool m_typing = false;
    bool m_unreadable = false;
    bool m_unchecked = false;
    bool m_stale = true;
    bool m_leftByKey = false;
    bool m_behindWithPanel = false; ///< the keyboard went as the panel went behind another
    mutable bool m_toldFull = false;
    bool m_processing = false;
    bool m_cell = false;
    bool m_openedByItself = false;
    bool m_lockedFromOutside = false;
    bool m_notFound = false;
    bool m_rulesRead = false;
};

/// A widget that is a field. The kinds of field derive from it.
template <class Widget>
class FieldWidget : public Widget, public Field {
protected:
    FieldWidget(FieldSource source, FieldOptions options, Traits traits)
        : Field(*this, std::move(source), std::move(options), traits) {}

    bool event(QEvent* event) override {
        if (const auto reason = focusWithItsPanel(*event)) {
            QFocusEvent focus(event->type(), *reason);
            return fieldEvent(&focus) || Widget::event(&focus);
        }
        return fieldEvent(event) || Widget::event(event);
    }
    bool focusNextPrevChild(bool next) override {
        leaveByKey();
        return Widget::focusNextPrevChild(next);
    }
};

} // namespace vestar
