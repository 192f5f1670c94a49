/*
 * Shows and edits the firm's own data. The factory at the end joins a model, a controller and a
 * view over one table source. The view lays out the columns in tabs, the controller sees to it
 * that there is a row to edit, and the model refuses a save by anyone but an administrator and
 * seals the service passwords before they are stored. Saved values take effect at the next start,
 * which the controller tells the user.
 */
#include "app/editor/editor_controller.h"
#include "framework/context/app.h"
#include "master/code_lists/code_and_name.h"
#include "master/office/administered_model.h"
#include "master/office/factories.h"
#include "master/office/password_field.h"
#include "master/office/tables.h"
#include "master/partners/address_fields.h"
#include "platform/crypto/sealed.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

const QString title = "Podaci o poduzeću";

struct CompanyModel : AdministeredModel {
    CompanyModel(DataSession& session, const Sources& sources)
        : AdministeredModel(session, sources, "mijenjati podatke o poduzeću", title) {}

    // The right to save is checked first, so a refused save leaves the row's passwords as they
    // were typed.
    bool beforeSave(DataSource& source) override {
        if (!AdministeredModel::beforeSave(source))
            return false;
        Cursor& row = source.cursor();
        for (const Text* password : {&company.gsipwd, &company.einvpwd}) {
            // Skipping sealed text keeps a second save from sealing it again. An empty text stays
            // empty, which is how a removed password is stored.
            if (row[*password].isEmpty() || isSealed(row[*password]))
                continue;
            const QString sealed = seal(row[*password]);
            // The sealed text is what gets stored, so its length is measured and not that of the
            // typed password. If the second password is too long, the first is already sealed in
            // the row; the next save recognises that and passes over it.
            if (sealed.size() > password->width)
                throw Error(QString("%1 je preduga.").arg(password->options().caption));
            row.set(*password, sealed);
        }
        return true;
    }
};

// Keeps the editor from opening without a row: when the table is still empty, a new row is started
// before the base class shows the form.
struct CompanyEditor : EditorController {
    void show() override {
        if (!cursor().hasRow())
            execTask("NEW");
        EditorController::show();
    }

    void afterSave(const SourceRef&, bool succeeded) override {
        if (succeeded)
            notify("Promjene vrijede od sljedećeg pokretanja programa.", 4s);
    }
};

// Gives both addresses the same captions and a street of two lines, so that they differ in their
// columns alone.
AddressFields address(const Memo& street, const Text& postcode, const Text& city, const Text& region) {
    return {street, postcode, city, region, {.caption = "Adresa:", .lines = 2}, {.caption = "Županija:"}};
}

// Takes the fields by reference because it places widgets that the caller's AddressFields already
// holds; postcode and city share one label.
Item titled(const QString& title, AddressFields& address) {
    return Box{title, Form{address.street, Labelled{"Mjesto:", address.postcode, address.city}, address.region}};
}

QWidget* labelled(const char* caption, const DeclaredColumn& column, int lines = 0) {
    return field(column, {.caption = caption, .lines = lines});
}

Item responsiblePerson(const Text& name, const Text& telephone, const Text& fax) {
    return Form{labelled("Odgovorna osoba:", name), labelled("Tel.:", telephone), labelled("Fax.:", fax)};
}

Item guaranteesAndTaxes() {
    const auto grn = [](const Text& column) { return field(column, {.format = "!", .width = 20}); };
    // The date has an empty caption because the one before it ends in "od" and reads on into it.
    return Row{Box{"Bankovno jamstvo", Form{grn(company.guarefnum), grn(company.guarefnumsg)}},
               Box{"Porezni podaci", labelled("u sustavu PDV-a", company.invatregime),
                   Row{labelled("obveznik fiskalizacije od", company.infisregime), labelled("", company.infisfrom)}}};
}

Item transitSettings() {
    QWidget* retiredCodes = field(company.retiredacccodes, {.caption = "Povučene pristupne šifre:",
                                                            .toolTip = "Šifre koje više ne vrijede, odvojene zarezom",
                                                            .width = 30});
    return Box{"Provoz", Form{Row{labelled("Oblik ispisa dispozicije:", company.dispprovobl), retiredCodes},
                              labelled("slanje deklaracije traži autorizaciju jamstva", company.guaauthcheck),
                              labelled("račun iz deklaracije otvara se u starijem obrascu", company.gdinvoldeditor),
                              labelled("pozicije se vode i u vanjskom sustavu", company.useswfm)}};
}

Item freeTexts() {
    const auto text = [](const Memo& column) { return field(column, {.lines = 3}); };
    return Box{"Informacije o poduzeću",
               Form{text(company.sudreg), text(company.uprava), text(company.temkap), text(company.addinfo)}};
}

// One block for each outside service. Emptying the password field is a deliberate act that removes
// the password, and CompanyModel lets the empty text through unsealed.
Item serviceAccount(const char* title, const char* testCaption, const Logical& testMode, const Text& user,
                    const Text& password) {
    return Box{title, Form{labelled(testCaption, testMode), field(user, {.caption = "Korisničko ime:", .width = 30}),
                           new PasswordField(password, "Lozinka:", PasswordField::Emptied::RemovesPassword)}};
}

// The address and country fields are members with initialisers, so they exist before the
// constructor's body runs and basicData() can place them. A field built in that body would have to
// come before setContent().
struct CompanyView : EditorView {
    AddressFields seat = address(company.sjedadr, company.sjedpb, company.sjedmje, company.sjedpokr);
    AddressFields business = address(company.dostadr, company.dostpb, company.dostmje, company.dostpokr);
    CountryField country{company.sif_drzave, company.drzava, "Država:"};

    CompanyView() {
        seat.fillEmptyOf(business);
        setContent(Tabs{Page{"pgbasic", "Osnovni podaci", basicData()},
                        Page{"pgother", "Ostalo", guaranteesAndTaxes(), transitSettings(), freeTexts()},
                        Page{"pgservices", "Servisi",
                             Row{serviceAccount("GSI - slanje obrasca", "šalji u testnu okolinu", company.gsitestmode,
                                                company.gsiusr, company.gsipwd),
                                 serviceAccount("eRačun ", "rad u testnoj okolini", company.einvtestmode,
                                                company.einvusr, company.einvpwd)}}});
        // Others can read the form but not type in it. This is decided once, when the view is
        // built; the model checks the right again at each save, so the rule does not rest on the
        // form.
        setEditable(app().user.isAdmin);
    }

    // A member function, unlike the builders above, because it places `seat`, `business` and
    // `country`; those others need nothing but the columns.
    Item basicData() {
        const auto iban = [](const char* caption, const Text& column) {
            return field(column, {.caption = caption, .format = "!", .width = 24});
        };
        return Column{
            Box{"Poduzeće",
                Form{labelled("Naziv:", company.naziv),
                     Row{labelled("OIB:", company.oib), labelled("Por. br.:", company.por_br),
                         labelled("Šif. CURH:", company.sif_carobv)},
                     country, Row{labelled("Djelatnost:", company.sifdjel), labelled("Povl.stat::", company.ovlpriodo)},
                     Row{iban("IBAN (1):", company.zirorn), iban("IBAN (2):", company.zirorn2)}}},
            Row{titled("Sjedište", seat), titled("Poslovna adresa", business)},
            Row{Box{"Prva odgovorna osoba", responsiblePerson(company.osoba_1, company.tel_1, company.fax_1)},
                Box{"Druga odgovorna osoba", responsiblePerson(company.osoba_2, company.tel_2, company.fax_2)}}};
    }
};

} // namespace

// The order by `uq_id` settles which row is the first, and that is the one an editor opened
// without its list starts on. The model is bound to this source, so its password handling applies
// to saves made through it.
CompanyFactory::CompanyFactory() : OfficeFactory(company, title) {
    setDocument<CompanyModel>({tableSource(company).orderBy({company.uq_id})});
    editor().controlledBy<CompanyEditor>().shownIn<CompanyView>();
}

} // namespace vestar
