/*
 * Checks that the card shows the signed-in user's data, and the same placeholder in each box when
 * it is given no user.
 */
#include "legacy/users/sign_in.h"
#include "legacy/users/user_card.h"
#include "support/office.h"

namespace vestar {
namespace {

TEST(UserCard, ShowsTheSignedInUserOrNobody) {
    Office office;
    const LegacyUser ana{.ckorisnik = "ANA", .nprigrupa = "1", .nsecgrupa = "2;5", .ime = "Ana", .prezime = "Horvat"};
    UserCard card(&ana);
    Screen screen(&card);
    // The main group stands in brackets, and the other groups, held as "2;5", are shown with a
    // comma.
    EXPECT_EQ(screen.text("kornivo"), "(1) - 2,5");
    EXPECT_EQ(screen.text("korisnik_prezime"), "Horvat");
    EXPECT_FALSE(screen.enabled("korisnik"));

    UserCard nobody(nullptr);
    Screen empty(&nobody);
    for (const char* box : {"korisnik", "korisnik_ime", "korisnik_prezime", "kornivo"})
        EXPECT_EQ(empty.text(box), "Nepoznat") << box;
}

} // namespace
} // namespace vestar
