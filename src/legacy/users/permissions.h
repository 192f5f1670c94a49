#pragma once

#include "controls/containers/container.h"

#include <array>
#include <memory>

namespace vestar {

class CheckField;
struct LegacyUser;

/// The twelve rights of a folder under "Vlasnik", "Grupa" and "Ostali", each "Novi", "Čitanje", "Izmjena" and
/// "Brisanje". It only shows them until it is made editable.
class PermissionsPanel : public Container {
public:
    PermissionsPanel();
    ~PermissionsPanel() override;

    /// Character k ticks box k when it is "1"; the boxes past the end of a shorter text are cleared.
    void showRights(const QString& rights);
    /// Always twelve characters.
    QString rights() const;
    void allowEditing(bool editable);

private:
    std::array<std::unique_ptr<CheckField>, 12> m_boxes;
};

/// "Promjena ovlasti" over the `vfolder` row with this `uq_id`. Only the folder's owner and administrators may open
/// it, and only an administrator may give the folder another owner. The group is one of the owner's groups.
void editPermissions(qint64 folder, const LegacyUser& user);

} // namespace vestar
