#include "transit/declaration/editor.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/messages/messages.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"
#include "transit/declaration/copy.h"
#include "transit/declaration/editor_view.h"
#include "transit/declaration/field_rules.h"
#include "transit/declaration/model.h"
#include "transit/declaration/rules.h"
#include "transit/declaration/sending.h"

namespace vestar {
namespace {

bool lacksAmounts(const Record& head) {
    return !head[gdhead.totalgoodsvalue].isZero() && head[gdhead.gua1.amtconc].isZero() &&
           head[gdhead.gua2.amtconc].isZero();
}

} // namespace

DeclarationEditor::DeclarationEditor() {
    onTask("SENDG2B", [this](const Task& task) {
        const bool sent = sendDeclaration(*this, task.parameter);
        takeWrittenApart();
        refreshForm();
        return sent;
    });
    onTask("EXPORT_G2B", [this](const Task& task) { return draftDeclaration(*this, task.parameter); });
    onValidate([this](CheckScope scope) { return check(scope); });
}

DeclarationModel& DeclarationEditor::declaration() const {
    return modelAs<DeclarationModel>();
}

DeclarationView& DeclarationEditor::form() const {
    return viewAs<DeclarationView>();
}

Cursor& DeclarationEditor::head() const {
    return cursor(gdhead);
}

Findings DeclarationEditor::check(CheckScope scope) {
    declaration().storeEmbedded(gdhead); // the rules read the grids' rows from their memos
    const Cursor& items = cursor(gditem);
    if (scope == CheckScope::All)
        return checkDeclaration(head().row(), itemsToStore(gditem));

    Findings findings;
    if (scope == CheckScope::Header)
        checkHeader(findings, head().row(), int(itemsToStore(gditem).size()));
    else if (items.hasRow())
        checkItem(findings, head().row(), items.row());
    return findings;
}

// A new declaration, and a copy

bool DeclarationEditor::addForm(const SourceRef& source) {
    m_justStarted = isDefault(source) && !isUpdated();
    return DocumentController::addForm(source);
}

void DeclarationEditor::afterAdd(const SourceRef& source, bool succeeded) {
    if (!succeeded || !source.is(gdhead))
        return;
    Field& reference = form().guarantees.first.fldRefNum;
    reference.setValue(app().company.guarefnum);
    // A default is not the operator's work, so there is nothing to lose yet.
    if (reference.valueIsValid())
        setUpdatedStatus(false, this);
}

bool DeclarationEditor::importForm(const SourceRef&, const Record& handOver) {
    if (handOver.value("type") != declarationHandOver)
        return refreshForm();
    // A default guarantee that was refused marks even a new declaration changed.
    if (!std::exchange(m_justStarted, false) || head().state() != RowState::New) {
        messageBox2("Najprije snimite ili odbacite započetu deklaraciju.", mb::stop);
        return false;
    }

    const Record& original = handOver.at("data").record();
    announceCopy(original);
    // Straight into the row: the rules that follow a typed field are not to undo what the copy brings, such as a
    // carnet holder's id. Only the representative, the new declaration's own, follows the copied principal.
    head().assign(copiedHeader(original));
    head().assign(representativeOf(head().row()));
    QList<Record> items = original.at(itemsMember).records();
    std::ranges::transform(items, items.begin(), copiedItem);
    declaration().replaceItems(items);
    declaration().storeEmbedded(gdhead);
    adjustTotals();
    setUpdatedStatus(true, this);
    return refreshForm();
}

// Totals

void DeclarationEditor::itemsChanged(const SourceRef&) {
    declaration().numberItems();
}

void DeclarationEditor::adjustTotals() {
    const Record totals = declaration().totals();
    // Through its field, so that the guarantee's owner becomes the principal.
    if (totals.has(gdhead.gua1.refnum))
        form().guarantees.first.fldRefNum.setValue(totals[gdhead.gua1.refnum]);
    const quint64 before = head().revision();
    head().assign(totals);
    if (head().revision() != before)
        setUpdatedStatus(true, this);
}

bool DeclarationEditor::beforeSave(const SourceRef& source) {
    if (!source.is(gdhead) || !lacksAmounts(head().row()))
        return true;
    if (messageBox2("Iznos mogućeg duga je 0.\nIzračunati dug ?", mb::yesNo + mb::information) != Pressed::Yes)
        return true;
    adjustTotals();
    return false; // the operator is to see the amounts first
}

void DeclarationEditor::afterSave(const SourceRef& source, bool succeeded) {
    if (!succeeded || !source.is(gditem))
        return;
    const bool wasSettled = !declaration().hasPendingChanges();
    adjustTotals();
    if (wasSettled)
        settleStoredTotals();
}

void DeclarationEditor::settleStoredTotals() {
    // The item took the totals to the database, so a header that differs from what was read by them alone is saved.
    if (head().state() != RowState::Changed)
        return;
    std::optional<Record> stored;
    // Unread, the header merely stays unsaved.
    if (!attempt([&] { stored = select(gdhead).where(equals(gdhead.uq_id, head()[gdhead.uq_id])).first(db()); }) ||
        !stored)
        return;
    const Record& before = head().oldRow();
    for (const QString& name : head().row().names()) {
        const Value& value = head().row().value(name);
        if (value != before.value(name) && value != stored->value(name))
            return;
    }
    // Then nothing is left to save, and the item's save leaves the declaration unmarked.
    head().accept(head().recno(), *stored);
}

void DeclarationEditor::afterDelete(const SourceRef& source, bool succeeded) {
    if (succeeded && source.is(gditem))
        adjustTotals();
}

void DeclarationEditor::recomputeStored(const Record& key) {
    recomputeStoredDeclaration(key);
}

// Field rules

void DeclarationEditor::processNote(Note& note) {
    if (note.kind != Note::ValueChanged)
        return;
    DeclarationView& view = form();
    if (note.sender == &view.type)
        head().assign(afterTypeChange(head().row()));
    else if (note.sender == &view.principal.fldTin)
        followPrincipalTin(view.principal.fldTin);
    else if (note.sender == &view.guarantees.first.fldRefNum)
        takeOwnerAsPrincipal(view.guarantees.first.fldRefNum);
    else if (note.sender == &view.security)
        head().set(gdhead.speccircind, roadCircumstances);
}

void DeclarationEditor::followPrincipalTin(Field& tin) {
    tin.setUpdatedStatus(false, this); // or merely passing through it would undo a carnet holder typed since
    head().assign(afterPrincipalTinChange(head().row()));
}

void DeclarationEditor::takeOwnerAsPrincipal(Field& reference) {
    const Record owner = afterGuaranteeChoice(head().row(), reference.lookupData());
    if (owner.isEmpty())
        return;
    head().assign(owner);
    messageBox2(
        QString("Novi glavni obveznik je\n%1\n(%2)").arg(owner[gdhead.principal.name], owner[gdhead.principal.tin]),
        mb::information);
}

} // namespace vestar
