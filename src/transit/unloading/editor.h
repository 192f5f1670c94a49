#pragma once

#include "transit/follow_up/editor.h"

namespace vestar {

class UnloadingModel;

/// The found totals follow the items; the declared ones stay as the permission gave them. The items are numbered when
/// one is saved.
class UnloadingEditor : public FollowUpEditor {
public:
    UnloadingEditor();

protected:
    bool takeOver(const QString& received) override;
    bool standardTask(const Task& task) override;
    /// In the found documents and in the results of control Ctrl+N adds a row, and no other key of the editor acts.
    bool keyPress(QKeyCombination key) override;
    void itemsChanged(const SourceRef& items) override;
    void afterSave(const SourceRef& source, bool succeeded) override;
    bool afterRevert(const SourceRef& source, bool succeeded) override;
    void recomputeStored(const Record& key) override;

private:
    UnloadingModel& remarks() const;
};

} // namespace vestar
