#pragma once

#include "app/forms/standard_form.h"
#include "app/list/browser_view.h"

namespace vestar {

class SearchBox;

/// The list of a module, and its pick list. It never changes a row itself: "NEW", "EDIT" and "DELETE" go to the linked
/// components of those names, and do nothing without them. A module derives from it to add tasks:
///
///     InvoiceList::InvoiceList() {
///         onTask("FISKAL", [this] { return fiscalise(getObjId()) && reloadWithNotes(); });
///     }
class BrowserController : public StandardForm {
public:
    BrowserController();

    /// Lays out the view, which is a BrowserView. The factory calls it once.
    void arrangeList(const ListLook& look);
    Grid& grid() const { return viewAs<BrowserView>().grid1; }

    /// Also shows the field and the value in the search box.
    bool findData(const SearchParam& search) override;
    /// Stays on the current row when that is still there.
    bool reloadForm(const SourceRef& source = {}) override;
    void show() override;

    /// Writes the current document as a draft for the customs desktop client. False when the component "export"
    /// names no message for it; throws Error for a name with a folder in it and when the file cannot be written.
    bool exportG2b(const SourceRef& source = {});

protected:
    /// "STORNO": cancels the current document. The list is read again afterwards.
    virtual bool stornoForm(const SourceRef&, const Record& /*parameter*/) { return true; }
    /// "NEWDOC": starts a document of the parameter's `doctype` from the current one.
    virtual bool newDoc(const SourceRef&, const Record& /*parameter*/) { return true; }

    bool taskDispatch(const Task& task) override;
    bool standardTask(const Task& task) override;
    void callback(const TaskCallback& callback) override;
    void notifyParent(Note& note) override;
    bool keyPress(QKeyCombination key) override;

    SearchBox& searchBox() const { return *m_searchBox; }
    /// Puts the field and the value into the search box, without searching.
    void showSearch(const SearchParam& search);
    /// The search box was left: reads the rows that meet its condition.
    virtual void applySearch();

private:
    void addAllRowsBox(int limit);
    void searchIn(const QString& field);
    void followColumn(const Note& note);
    void followStoredRow(const TaskCallback& callback);
    /// Hands the search box's condition to the model.
    void storeSearch();
    void leaveSearchBox();
    bool reloadFromTop();
    void choose();

    SearchBox* m_searchBox;
    Record m_storedSearch;
    bool m_searchIsUnread = false;
};

} // namespace vestar
