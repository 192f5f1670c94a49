#pragma once

#include "legacy/forms/table_form.h"

namespace vestar {

class PageFrame;
class PagePane;
class SaveBar;

/// A TableForm whose row is entered in place: the grid on the page "Lista", the row's fields on "Pregled" and on
/// any further pages, and a save bar that shows only while a row is entered. Between entries the detail pages are
/// read-only; during one they are all editable and the list cannot be used.
///
///     PagedTableForm form{adapter, &user};
///     form.setColumns("artikli.sifra#Šifra;naziv#Naziv");
///     form.setDetailPage(Form{code, name});
///     form.run();
///
/// "Snimi" stamps the row and writes the table's pending rows; a write that fails is reported with its reason and
/// reverted. Either way, as after "Odustajem" or Esc, the entry ends.
class PagedTableForm : public TableForm {
public:
    PagedTableForm(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup = {},
                   std::vector<DataCursor*> dataEnvironment = {});
    ~PagedTableForm() override;

    /// "Pregled", the first detail page.
    PagePane& setDetailPage(const Item& fields);
    /// A further detail page; `page` is a Page.
    PagePane& addPage(const Item& page);
    PageFrame& pageframe() const { return *m_pages; }
    SaveBar& container() const { return *m_saveBar; }
    bool entering() const { return m_entering; }

    /// Every field of the detail pages read-only or not; the list is usable only while they are read-only.
    void readonly_page(bool ronlydn);

    void novizap() override;
    void izmjena() override;

protected:
    /// While a row is entered Esc is "Odustajem".
    bool hotKey(const QKeyEvent& key) override;

private:
    void beginEntry(bool append);
    void endEntry();

    std::unique_ptr<PageFrame> m_pages;
    std::unique_ptr<SaveBar> m_saveBar;
    bool m_entering = false;
};

} // namespace vestar
