#pragma once

#include "controls/fields/combo_field.h"
#include "platform/cursor/cursor.h"
#include "platform/sql/sql.h"

#include <memory>

namespace vestar {

/// What a chosen row copies on: "sifkornivo=this.parent.sifkornivo,naziv=this.parent.cnaziv". Each target is a
/// path from the control ("this", "parent", then names of controls); where its last name is a field inside the one
/// before, that field takes the value, otherwise a property of that name does. Names ignore case.
void storeValues(QWidget& control, const QString& storedValues, const Record& row);

struct LookupComboOptions {
    Sql select;                     ///< the list; its first column is what is shown and chosen
    QStringList extraItems = {"*"}; ///< appended after the rows, each as the first column
    QString storedValues;
};

/// A drop-down list of the rows of a query, with extra entries after them. Choosing an entry writes its first column
/// into the field's source and copies the stored values on.
class LookupCombo : public ComboField {
public:
    LookupCombo(FieldSource source, LookupComboOptions options, FieldOptions fieldOptions = {});

    /// Runs the query again, for one whose values changed.
    void requery(const Sql& select);
    void requery() { requery(m_options.select); }
    /// The list, its current row being the chosen entry.
    const Cursor& list() const { return *m_list; }
    void addStoredValues();

private:
    LookupComboOptions m_options;
    std::unique_ptr<Cursor> m_list;
};

} // namespace vestar
