/*
 * Fills a read-only card from the signed-in user, or with a placeholder text when there is none.
 * The values are copied once in the constructor, so later changes to the user do not show.
 */
#include "legacy/users/user_card.h"

#include "controls/controls.h"
#include "legacy/users/sign_in.h"

#include <QPixmap>

namespace vestar {

UserCard::UserCard(const LegacyUser* user) : Container("user_prop") {
    m_photo.setObjectName("korisnik_slika");
    m_photo.setScaledContents(true);
    m_photo.setFixedSize(96, 120);
    if (user) {
        m_code.assign(user->ckorisnik);
        m_name.assign(user->ime);
        m_surname.assign(user->prezime);
        // replace() changes a string in place, so it works on a copy and the user's own list keeps
        // its semicolons.
        m_groups.assign("(" + user->nprigrupa + ") - " + QString(user->nsecgrupa).replace(';', ','));
        QPixmap photo;
        // Empty or unreadable image data makes loadFromData() return false, and the label stays
        // blank at its fixed size.
        if (photo.loadFromData(user->foto))
            m_photo.setPixmap(photo);
    } else {
        for (TextField* box : {&m_code, &m_name, &m_surname, &m_groups})
            box->assign("Nepoznat");
    }
    for (TextField* box : {&m_code, &m_name, &m_surname, &m_groups})
        box->setEnabled(false);
    setContent(Row{Form{m_code, m_name, m_surname, m_groups}, m_photo});
}

} // namespace vestar
