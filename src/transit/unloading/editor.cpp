/*
 * Keeps unloading remarks consistent while they are edited. The base editor calls these hooks when
 * items change, are saved or are reverted, and they pass the work to the model, which adds up and
 * numbers the items. Other hooks hold back commands and keys that must not act at the moment.
 */
#include "transit/unloading/editor.h"

#include "transit/unloading/model.h"
#include "transit/unloading/tables.h"

namespace vestar {

UnloadingEditor::UnloadingEditor() : FollowUpEditor(gdunlhead) {}

UnloadingModel& UnloadingEditor::remarks() const {
    return modelAs<UnloadingModel>();
}

bool UnloadingEditor::takeOver(const QString& received) {
    return remarks().takeOver(received);
}

bool UnloadingEditor::standardTask(const Task& task) {
    // The reload ends here while isUpdated() holds and does not reach the base class.
    if (task.name == "ITEM_RELOAD" && isUpdated())
        return false;
    return FollowUpEditor::standardTask(task);
}

bool UnloadingEditor::keyPress(QKeyCombination key) {
    const SourceRef focused = activeAlias();
    const bool listOnly = std::ranges::any_of(
        std::initializer_list<SourceRef>{gdunlitemproddoccert, gdunlitemresofctl, gdunlheadresofctl},
        [&](const SourceRef& list) { return focused.is(list); });
    if (listOnly && key != (Qt::CTRL | Qt::Key_N))
        return false;
    return FollowUpEditor::keyPress(key);
}

void UnloadingEditor::itemsChanged(const SourceRef&) {
    remarks().addUpItems();
}

void UnloadingEditor::afterSave(const SourceRef& source, bool succeeded) {
    // A failed save, or one of another source, leaves the item numbers as they are.
    if (succeeded && source.is(gdunlitem))
        remarks().numberItems();
}

bool UnloadingEditor::afterRevert(const SourceRef& source, bool succeeded) {
    // The item may have gone back to a number that another has by now.
    afterSave(source, succeeded);
    return true;
}

void UnloadingEditor::recomputeStored(const Record& key) {
    recomputeStoredRemarks(key);
}

} // namespace vestar
