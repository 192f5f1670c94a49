#pragma once

#include "controls/fields/combo_field.h"

#include <memory>

class QMenu;

namespace vestar {

class Cursor;

/// A drop-down of which several entries may be ticked: the `zValue` of each row of `rows`. Its value is the ticked
/// entries in the list's order joined by "|", or "All" when none is; the tool tip reads them joined by " AND ".
/// Opening it ticks the entries that the value names exactly. Without rows, or without `zValue`, nothing opens.
class CheckCombo : public ComboField {
public:
    CheckCombo(FieldSource source, const Cursor* rows, FieldOptions options = {});
    ~CheckCombo() override;

    void showPopup() override;
    /// The list last opened; null before.
    QMenu* menu() const { return m_menu.get(); }

private:
    void ticked();

    const Cursor* m_rows;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace vestar
