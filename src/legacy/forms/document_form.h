#pragma once

#include "legacy/forms/table_form.h"

namespace vestar {

class GridEnhancement;
class PageFrame;
class TextField;
class PagePane;
class RecordToolbar;
class TotalsFooter;

/// A document of a header and its items on one form. Above, "Lista" holds the headers' grid and "Pregled" the current
/// header's fields with their save bar; below, the items of that header in a grid, the entry panel of one item with
/// its own save bar, and the "UKUPNO" line that totals the items. Two record toolbars add, change and delete the
/// headers and the items; the items follow the header row, queried again at each move.
///
/// Without an entry form on its toolbar a header is entered on "Pregled" and an item on the panel; saving a new
/// item starts the next one at once, until "Odustajem". With one, they are entered on that form.
///
///     DocumentForm form{headers, items, &user};
///     form.setHeaderColumns("zaglavlje.broj#Broj;datum#Datum");
///     form.setItemColumns("stavke.naziv#Naziv#200;kolicina#Količina;iznos#Iznos", {"kolicina", "iznos"});
///     form.setHeaderPage(Form{number, date});
///     form.setItemPanel(Form{name, quantity, amount});
///
/// The items' adapter selects the current header's items, for example by "?zaglavlje.broj" in its WHERE. Both
/// adapters must keep their cursors while the form is open, as a reread (`requeryCa(false)`) does, since the toolbars
/// and the save bars work on them.
class DocumentForm : public TableForm {
public:
    DocumentForm(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup = {});
    ~DocumentForm() override;

    bool calctotal = true; ///< set before setItemColumns()
    /// Computes the current item's amounts before it is saved from the panel.
    std::function<void()> calculate_sta;

    void setHeaderColumns(const std::optional<QString>& initString) { setColumns(initString); }
    /// The items' grid, and the totals of `sumColumns` under it unless `calctotal` is false.
    void setItemColumns(const std::optional<QString>& initString, const QStringList& sumColumns = {});
    /// The fields of a header on "Pregled", above its save bar; a field `brojdokset1` is not changed when a header
    /// is edited.
    void setHeaderPage(const Item& fields);
    /// The fields of an item on its entry panel, above its save bar.
    void setItemPanel(const Item& fields);

    RecordToolbar& tool_zag() const { return *m_headerBar; }
    RecordToolbar& tool_stav() const { return *m_itemBar; }
    RuntimeGrid& stavke() const { return *m_items; }
    PageFrame& pageframe_zag() const { return *m_headerPages; }
    Container& unos_stavke() const { return *m_panel; }
    SaveBar& headerSaveBar() const { return *m_headerSave; }
    SaveBar& itemSaveBar() const { return *m_itemSave; }
    /// Null with `calctotal` false.
    TotalsFooter* gridfooter1() const { return m_footer.get(); }

    /// Queries the current header's items again, staying on the same item or else on the last.
    void refresh_stavke();
    virtual void calculate_all_stav();
    /// Locks (true) or unlocks "Pregled".
    void readonly_page(bool ronlydn);

protected:
    /// Where the earlier generation of the form behaves otherwise.
    struct Generation {
        bool itemsFollowHeader = true;   ///< each move in the headers' list queries the items again
        bool requeryItems = true;        ///< refresh_stavke() reads the items again, and not only shows them
        bool lockNumberOnEdit = true;    ///< `brojdokset1` stays locked while a header is changed
        bool entryAfterEditForm = false; ///< an item is entered in place also after the toolbar's entry form
        bool optionsFollowEntry = true;  ///< the options come back after an entry, and hide during an item's
        bool dataToolbar = false;        ///< keeps the table-bound form's data toolbar above the headers
        bool gridEnhancement = true;     ///< the grids offer "Stupci" and keep each user's columns
    };
    DocumentForm(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup,
                 Generation generation);

    bool hotKey(const QKeyEvent& key) override;
    /// Where the line under the items' grid goes.
    QWidget& footerSlot() const { return *m_footerSlot; }
    /// The box "total" under the items' grid, its read-only text box `ukupno` beside "UKUPNO"; made at the first call.
    TextField& totalBox();
    DataCursor& itemAdapter() const { return m_itemAdapter; }

private:
    void headerEntry(bool append);
    void headerDone(bool saved);
    void itemEntry(bool append);
    void itemDone();
    void showToolbars(bool shown);

    Generation m_generation;
    DataCursor& m_itemAdapter;
    QWidget* m_footerSlot;
    const LegacyUser* m_user;
    std::unique_ptr<PageFrame> m_headerPages;
    PagePane* m_list = nullptr;
    PagePane* m_detail = nullptr;
    std::unique_ptr<Container> m_headerFields, m_panel, m_panelFields;
    std::unique_ptr<RecordToolbar> m_headerBar, m_itemBar;
    std::unique_ptr<SaveBar> m_headerSave, m_itemSave;
    std::unique_ptr<RuntimeGrid> m_items;
    std::unique_ptr<GridEnhancement> m_itemEnhancement;
    std::unique_ptr<TotalsFooter> m_footer;
    std::unique_ptr<Container> m_total;
    TextField* m_sum = nullptr;
    std::optional<QString> m_itemInit;
    QStringList m_sumColumns;
    std::vector<std::pair<QWidget*, bool>> m_recordedStates;
    Cursor::Subscription m_followHeader;
    int m_followedPosition = -1;
};

} // namespace vestar
