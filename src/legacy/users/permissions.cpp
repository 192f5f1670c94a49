/*
 * Shows and edits the owner, group and rights of a folder. editPermissions() reads the folder's
 * row, checks that the user may change it, and fills a dialog with a PermissionsPanel and the
 * owner and group fields. The panel turns the stored text of ones and zeros into check boxes and
 * back. Nothing is written until the accept handler runs, and that handler refers to the local
 * fields, so they must live until dialog.run() returns.
 */
#include "legacy/users/permissions.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "legacy/controls/base_controls.h"
#include "legacy/lookups/lookup_combo.h"
#include "legacy/users/sign_in.h"
#include "legacy/users/tables.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"

#include <QGridLayout>
#include <QLabel>

namespace vestar {
namespace {

// The entries of whoNames and rightNames join into the names of the boxes, such as "gEdit". Their
// order is also the order of the characters in the stored rights, so reordering them would change
// the meaning of existing rows.
const char* const whoNames[] = {"o", "g", "t"};
const char* const rightNames[] = {"New", "Read", "Edit", "Delete"};
const char* const rightCaptions[] = {"Novi", "Čitanje", "Izmjena", "Brisanje"};

/// The owner's groups, the owner's code bound.
Sql groupsOf(const QString& owner) {
    // The left join keeps a membership whose group has no row in kornivo; its name is then null.
    return Sql("SELECT kornivo.naziv AS naziv_kornivo, grupuser.sifkornivo FROM grupuser LEFT JOIN kornivo ON "
               "kornivo.sifkornivo = grupuser.sifkornivo WHERE grupuser.sifkorisnika = ? ORDER BY grupuser.sifkornivo",
               {owner});
}

} // namespace

PermissionsPanel::PermissionsPanel() : Container("permissions_group") {
    auto* grid = new QGridLayout;
    for (int who = 0; who < 3; ++who) {
        grid->addWidget(new QLabel(QStringList{"Vlasnik", "Grupa", "Ostali"}[who]), 0, who);
        for (int right = 0; right < 4; ++right) {
            // The boxes run owner by owner, four rights each: "Izmjena" (2) of "Grupa" (1) is box
            // 1 * 4 + 2 = 6, the seventh character of the text.
            auto& box = m_boxes[size_t(who * 4 + right)];
            box = std::make_unique<CheckField>(
                ColumnSpec{QString(whoNames[who]) + rightNames[right], ColumnType::Logical},
                FieldOptions{.caption = QString::fromUtf8(rightCaptions[right])});
            grid->addWidget(box.get(), right + 1, who);
        }
    }
    setLayout(grid);
    allowEditing(false);
}

// Defined here, where CheckField is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it. The boxes go before the base widget does, so Qt
// does not delete them a second time as children.
PermissionsPanel::~PermissionsPanel() = default;

void PermissionsPanel::showRights(const QString& rights) {
    // A character other than "1" clears its box, so "11" ticks the owner's first two rights and
    // clears the other ten.
    for (size_t k = 0; k < m_boxes.size(); ++k)
        m_boxes[k]->assign(int(k) < rights.size() && rights[int(k)] == '1');
}

QString PermissionsPanel::rights() const {
    QString text;
    for (const auto& box : m_boxes)
        text += box->value().logical() ? '1' : '0';
    return text;
}

void PermissionsPanel::allowEditing(bool editable) {
    for (const auto& box : m_boxes)
        box->setEditable(editable);
}

void editPermissions(qint64 folder, const LegacyUser& user) {
    const QList<Record> rows = select(vfolder).where(equals(vfolder.uq_id, folder)).rows(db());
    if (rows.isEmpty())
        return;
    const Record& row = rows.front();
    // An administrator passes for any folder; anybody else must have the very code stored as its
    // owner.
    if (!user.nadmin && row[vfolder.owner_id] != user.ckorisnik) {
        tell("Ovlasti mape mijenja samo njezin vlasnik ili administrator.", Question::Icon::Warning, "Pazite");
        return;
    }

    BaseForm dialog("Promjena ovlasti");
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    PermissionsPanel panel;
    panel.showRights(row[vfolder.permissions]);
    panel.allowEditing(true);
    TextField owner{ColumnSpec{"owner_id", ColumnType::Text, 8}, {.caption = "Šifra vlasnika"}};
    // The stored owner is assigned before onValueChanged is set, so opening the dialog does not
    // clear the stored group.
    owner.assign(row[vfolder.owner_id]);
    owner.setEditable(user.nadmin);
    TextField groupCode{ColumnSpec{"sifkornivo", ColumnType::Text, 8}, {.caption = "", .readOnly = true}};
    LookupCombo group{ColumnSpec{"lookup_kornivo", ColumnType::Text, 40},
                      {.select = groupsOf(row[vfolder.owner_id]),
                       .extraItems = {},
                       .storedValues = "sifkornivo=this.parent.sifkornivo"},
                      {.caption = "Primarna korisnička grupa"}};
    group.assign(row[vfolder.naziv_kornivo]);
    groupCode.assign(row[vfolder.sifkornivo]);
    // Only a group of the folder's owner may be chosen.
    owner.onValueChanged = [&] {
        // The group shown belonged to the former owner, so it is emptied before the list is read
        // again for the new code.
        group.assign(QString());
        group.requery(groupsOf(owner.value().text().trimmed()));
    };
    dialog.setContent(Column{panel, Form{owner, Row{group, groupCode}}});
    dialog.addAcceptButton("Snimi", "snimi");
    dialog.addCancelButton("Odustajem", "odustajem");
    dialog.onAccept = [&] {
        const QString ownerCode = owner.value().text().trimmed();
        // The code must belong to a row of ktvuser; otherwise a message appears and the folder's
        // row stays as it was.
        if (!select(ktvuser).where(equals(ktvuser.korisnik, ownerCode)).exists(db())) {
            tell("Pogrešna šifra korisnika !", Question::Icon::Information, "Poruka");
            return true;
        }
        // All fields go into one update, picked by the folder's key. The group's name is stored
        // beside its code and is emptied when the code is empty. The row as read before the dialog
        // decides tip_upd: "U" if it had no korisnik yet, "I" otherwise.
        updateRows(db(), vfolder,
                   {{vfolder.owner_id, ownerCode},
                    {vfolder.permissions, panel.rights()},
                    {vfolder.sifkornivo, groupCode.value().text()},
                    {vfolder.naziv_kornivo, groupCode.value().text().isEmpty() ? QString() : group.value().text()},
                    {vfolder.korisnik, user.ckorisnik},
                    {vfolder.tip_upd, QString(row[vfolder.korisnik].isEmpty() ? "U" : "I")},
                    {vfolder.datum_upd, now()}},
                   equals(vfolder.uq_id, folder));
        return true;
    };
    dialog.run();
}

} // namespace vestar
