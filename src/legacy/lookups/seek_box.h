#pragma once

#include "controls/fields/text_field.h"
#include "legacy/forms/table_form.h"

#include <functional>

namespace vestar {

struct SeekBoxOptions {
    QString table; ///< the look-up table that the value is sought in
    /// The condition over the table, in upper case as a whole, its quoted texts too. `this.value` and `this.`
    /// followed by a property of the box are bound to their values: "this.value = oz_nal".
    QString condition;
    bool mustExist = true; ///< else the value must not be found
    /// A value that fails the seek is told so and refused; without it the seek only counts the rows.
    bool alertMessage = true;
    QString message0 = "Podatak koji ste upisali ne postoji !";
    QString message1 = "Podatak koji ste upisali već postoji !";
    QString storedValues; ///< fields of the row found or chosen, copied on as storeValues() does
    QString transform;    ///< an expression whose result replaces the value; `this.value` is the value typed
    QString returnField;  ///< the field of the chosen row that becomes the value
    QString lookupOrder;  ///< handed to the look-up form, with the table
    QString lookupFilter;
    /// The look-up form that F5 opens modally, usually a TableForm; it fills the box's returnarray() with the row
    /// chosen, and leaves it empty when it is left without a choice.
    std::function<void(const LookupRequest& request)> lookupForm;
};

/// The older forms' look-up text box: it seeks the value in a table when it is shown, checked or refreshed, and
/// copies the row found into other controls; a value that the seek does not find as it should, found or not, is red,
/// whether or not it is refused. F5 opens its look-up form.
///
///     SeekBox order{FieldSource(ColumnSpec{"oz_nal", ColumnType::Text, 2}),
///                   {.table = "oznal", .condition = "this.value = oz_nal",
///                    .storedValues = "naziv_nal=this.parent.txtnaziv_nal"}};
class SeekBox : public TextField, public LookupCaller {
public:
    SeekBox(FieldSource source, SeekBoxOptions options, FieldOptions fieldOptions = {});

    /// Seeks the value now; the number of rows found.
    int seek();
    /// The rows that the last seek found.
    int seekResult() const { return m_seekResult; }
    /// The row last found or chosen; empty when none was.
    Record& returnarray() override { return m_returnRow; }
    /// Shows the value of its source again and seeks it.
    void autoRefresh();
    /// F5: nothing for a read-only box or one without a look-up form.
    void lookup();
    /// What the look-up form leaves to be done once it has closed, before the row chosen is taken; cleared as it
    /// opens.
    std::function<void()> cdocmd;

    const SeekBoxOptions& seekOptions() const { return m_options; }
    bool claimsKey(QKeyCombination key) const override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// While the look-up form is open, the value is not checked.
    bool inLookup() const { return m_inLookup; }
    /// The last key typed in the box was F5.
    bool lastKeyWasF5() const { return m_lastKeyF5; }

private:
    bool verdict();

    SeekBoxOptions m_options;
    int m_seekResult = 0;
    Record m_returnRow;
    bool m_inLookup = false;
    bool m_shownOnce = false;
    bool m_lastKeyF5 = false;
};

} // namespace vestar
