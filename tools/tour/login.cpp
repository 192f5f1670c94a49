/*
 * Visits the login form and the chooser of work areas and leaves both with Esc, so nobody is
 * logged in and no area is entered. Each dialog comes up inside the call that needs its answer, so
 * its handler is set before that call is made.
 */
#include "tour.h"

#include "master/office/login_form.h"
#include "shell/startup/work_areas.h"

namespace vestar {

TEST_F(Tour, Login) {
    office.onDialog([this](Screen form) {
        visit(form.type("loginname", "marko").type("password", "lozinka"), "prijava");
        form.key("Esc");
    });
    withDialogs([] { askForOperator(); });
}

TEST_F(Tour, WorkAreaChooser) {
    office.onDialog([this](Screen form) {
        visit(form, "podrucje-rada");
        form.key("Esc");
    });
    withDialogs([this] {
        chooseWorkArea({{.name = "Jantar špedicija - Zagreb"},
                        {.name = "Jantar špedicija - Rijeka"},
                        {.name = "Test podaci", .testMode = true},
                        {.name = "Arhiva 2025"}},
                       &office.mainWindow().widget());
    });
}

} // namespace vestar
