#pragma once

#include "app/editor/document_controller.h"

namespace vestar {

class DeclarationModel;
class Field;
struct DeclarationView;

/// The editor of one declaration, in a DeclarationView. It keeps the header's totals in step with the items and
/// applies the rules that tie the header's fields together.
class DeclarationEditor : public DocumentController {
public:
    DeclarationEditor();

    bool addForm(const SourceRef& source) override;
    /// Straight after the task NEW, makes the new declaration a copy of the one that is handed over, and leaves it
    /// unsaved. Any other type of hand-over changes nothing. Refused, with a message, when it would replace the
    /// operator's work.
    bool importForm(const SourceRef& source, const Record& handOver) override;

protected:
    void afterAdd(const SourceRef& source, bool succeeded) override;
    bool beforeSave(const SourceRef& source) override;
    void afterSave(const SourceRef& source, bool succeeded) override;
    void afterDelete(const SourceRef& source, bool succeeded) override;
    void itemsChanged(const SourceRef& items) override;
    void processNote(Note& note) override;
    void recomputeStored(const Record& key) override;

private:
    DeclarationModel& declaration() const;
    DeclarationView& form() const;
    Cursor& head() const;

    Findings check(CheckScope scope);
    void adjustTotals();
    void settleStoredTotals();
    void followPrincipalTin(Field& tin);
    void takeOwnerAsPrincipal(Field& reference);

    bool m_justStarted = false;
};

} // namespace vestar
