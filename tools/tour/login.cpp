#include "tour.h"

#include "master/office/login_form.h"

namespace vestar {

TEST_F(Tour, Login) {
    office.onDialog([this](Screen form) {
        visit(form.type("loginname", "marko").type("password", "lozinka"), "prijava");
        form.key("Esc");
    });
    withDialogs([] { askForOperator(); });
}

} // namespace vestar
