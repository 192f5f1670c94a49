#pragma once

#include "controls/containers/container.h"
#include "controls/fields/text_field.h"

#include <QLabel>

namespace vestar {

struct LegacyUser;

/// The signed-in user's code, names, groups and photo, shown and never edited: "Nepoznat" without a user.
class UserCard : public Container {
public:
    /// With `nsecgrupa` "2;5" the groups read "(1) - 2,5".
    explicit UserCard(const LegacyUser* user);

private:
    TextField m_code{ColumnSpec{"korisnik", ColumnType::Text, 8}, {.caption = "Korisnik", .readOnly = true}};
    TextField m_name{ColumnSpec{"korisnik_ime", ColumnType::Text, 30}, {.caption = "Ime", .readOnly = true}};
    TextField m_surname{ColumnSpec{"korisnik_prezime", ColumnType::Text, 30}, {.caption = "Prezime", .readOnly = true}};
    TextField m_groups{ColumnSpec{"kornivo", ColumnType::Text, 60}, {.caption = "Grupe", .readOnly = true}};
    QLabel m_photo;
};

} // namespace vestar
