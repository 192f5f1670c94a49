#pragma once

#include "legacy/forms/table_form_set.h"

namespace vestar {

class Button;

/// The earlier header-and-items form as a form set, "Dokument": the headers on "Lista dokumenata" and "Pregled",
/// the items on "Stavke" with the box "UKUPNO" under them, and the set's data toolbar above. The data toolbar and
/// the table-bound form's hot keys work on the headers as a form set's do, the headers being entered on the set's
/// entry form; the items' toolbar adds, changes and deletes items, which follow the header row.
///
///     DocumentFormSet form{headers, items, &user};
///     form.setHeaderColumns("zaglavlje.broj#Broj;datum#Datum");
///     form.setItemColumns("stavke.naziv#Naziv#200;iznos#Iznos");
///     form.addedit().setContent(Form{number, date});
///     form.tool_stav().ceditform = [&] { ItemEntry(EditedTable{items.cursor(), &items}, &user).runEntry(); };
///
/// The screen fills `ukupno` where it computes the items' totals, in calculate_all_stav().
class DocumentFormSet : public FormSet<DocumentForm> {
public:
    DocumentFormSet(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup = {});
    ~DocumentFormSet() override;

    TextField& ukupno() { return totalBox(); }
    /// "Stavke" and "Opcije računa".
    PageFrame& pageframe2() const { return *m_itemPages; }
    /// "Opcije", hidden until the screen shows it.
    Button& opcije() const { return *m_options; }

protected:
    /// The table-bound form's keys, but none while a header or an item is entered in place.
    bool hotKey(const QKeyEvent& key) override;

private:
    std::unique_ptr<PageFrame> m_itemPages;
    std::unique_ptr<Button> m_options;
};

} // namespace vestar
