#pragma once

#include "legacy/forms/document_form.h"

namespace vestar {

/// The items' totals that a calculation clause gives: "SUM(iznos) TO ukupno, CNT() TO stavaka". SUM, AVG, MIN, MAX
/// and CNT take an expression over the row's fields; each result goes to the name after TO. Throws Error for a
/// clause that cannot be read.
Record calculateOver(const Cursor& rows, const QString& clause);

/// The earlier generation of the header-and-items form. Its items change only through the toolbars, and not when
/// another header is chosen; their totals are a calculation clause shown in the box "UKUPNO". A right click on the
/// items' copy button copies the items of a warehouse document, or of a write-off note when the items are one, and
/// the next right click hands them to `o_copy` to paste.
class OlderDocumentForm : public DocumentForm {
public:
    OlderDocumentForm(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup = {});

    /// The clause of the totals; its result `ukupno` is shown.
    QString calculateparam;
    /// Pastes the copied items into the current document; empty tells the operator that it is missing.
    std::function<void(Cursor& copy_paste)> o_copy;
    bool past_ = false; ///< copied items wait to be pasted

    void calculate_all_stav() override { calculate_all_stav(calculateparam); }
    void calculate_all_stav(const QString& pcalculateparam);
    /// Numbers the current cursor's rows 1, 2, 3 ... in their order, in that field.
    void replace_redbr(const QString& cfild_red_br);
    /// The right click on the copy button.
    void copyOrPaste();

    /// The last results of the clause.
    const Record& totals() const { return m_totals; }
    /// Null before the first copy.
    Cursor* copyPaste() { return m_clipboard.find("copy_paste"); }

private:
    void copyDocument();
    void copyWriteOff();
    void markRetail(Cursor& rows);
    /// Marks the copied rows by their warehouse and tells the operator what was copied, or that nothing was.
    void announceCopy(Cursor& copied, const QString& message);
    void showLoaded(bool loaded);

    Record m_totals;
    DataSession m_clipboard;
};

} // namespace vestar
