#pragma once

#include "app/editor/editor_view.h"
#include "app/forms/standard_form.h"

namespace vestar {

/// The form on which one record is entered or corrected. Its creator sends it "NEW" or "EDIT" and shows it. A module
/// derives from it for tasks and hooks of its own; a document with items derives from DocumentController.
class EditorController : public StandardForm {
public:
    EditorController();

    bool addForm(const SourceRef& source = {}) override;
    bool editForm(const SourceRef& source = {}, const Record& key = {}) override;
    /// Discarding a record that was never saved leaves a blank one in its place. A stored one then shows in its
    /// columns written apart (ColumnOptions::writtenApart) what is stored there now, and all of what is stored once a
    /// save was refused as one over someone else's.
    bool revertForm(const SourceRef& source = {}) override;
    /// When someone else saved the record since it was read, the save is refused and the operator may read it again
    /// in place of the edits, which otherwise stay. So it is for a record with a version and for one without, which
    /// the save compares column by column.
    bool saveForm(const SourceRef& source = {}) override;
    /// Asks first when there are unsaved changes.
    bool exitForm() override;
    /// The close box, the tab's close button among them, leaves as Esc does: with the question.
    bool queryUnload() override { return true; }

    /// Shows the component linked under "import", with its property `autogenmode` set to "EDIT".
    virtual bool importExtData();
    /// The record is in the database as it is shown.
    bool isSaved() const;
    /// The current row of the default source, which the buttons' tests see (Command::onlyFor); blank without one.
    Record shownRecord() const;

protected:
    bool editsRecords() const override { return true; }
    void adjustCmdBar() override;
    void reportConflict(const QString& message) override;
    /// After a save that was refused: reads the record as it is stored when the operator chose that over the edits.
    void readStoredIfChosen();
    /// The record was read again as it is stored, in place of the refused edits.
    virtual void storedReadAgain() {}
    /// After the editor's own send: what the send, the answers that it fetched or anyone else stored meanwhile in the
    /// stored record's columns written apart (ColumnOptions::writtenApart) counts as read and shows; the operator's
    /// other changes stay to be saved. Nothing for a record that is not stored. True when it showed anything other
    /// than what the record held.
    bool takeWrittenApart(const SourceRef& source = {});
    /// After a save: the grid that holds the keyboard keeps it with no field open from before the save, whose row may
    /// be another one by now.
    void endGridEntry();
    /// After a save or a send of a part of the record, such as an item: when that left nothing unstored, the record is
    /// as it is stored, so nothing is marked changed and the form leaves without asking.
    void settleWhenStored();

private:
    /// After a revert: the record with that key as it is stored now, in place of what was read before.
    bool readStored(const Record& key);
    /// The first page and its first field.
    void goToStart();
    /// Alt+1, Alt+2 and so on: a page of the outermost page frame, and its first field.
    void goToPage(int index);

    bool m_readsStored = false;  ///< the operator chose the stored record over the refused edits
    bool m_behindStored = false; ///< a save was refused as one over someone else's since the record was read
};

} // namespace vestar
