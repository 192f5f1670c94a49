#include "master/office/office.h"

#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/context/settings_table.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

QString freeOperatorId() {
    int id = 1;
    while (select(operateri).where(equals(operateri.oper_id, QString::number(id))).exists(db()))
        ++id;
    return QString::number(id);
}

} // namespace

void installOffice(Registry& registry) {
    registry.addTables({&company, &poslovnice, &operateri, &devices, &profiles, &settingsTable});
}

void addFirstOfficeRows() {
    if (!select(company).exists(db()))
        insertRow(db(), company, {{company.sif_drzave, "HR"}, {company.drzava, "Hrvatska"}});
    if (!select(poslovnice).exists(db()))
        insertRow(db(), poslovnice, {{poslovnice.posl_id, "01"}, {poslovnice.naziv, "Sjedište"}});
}

bool addInitialAdministrator() {
    const QString login = setting("admin.login");
    const QString password = secret("admin.password").trimmed();
    if (login.isEmpty() || password.isEmpty())
        return false;

    const Sql account = equals(operateri.loginname, login);
    if (select(operateri).where(account).exists(db())) {
        updateRows(db(), operateri, {{operateri.sifra, hashPassword(password)}}, account && isBlank(operateri.sifra));
        return true;
    }
    const Value unit = select(poslovnice).columns({poslovnice.posl_id}).orderBy(poslovnice.uq_id).limit(1).value(db());
    insertRow(db(), operateri,
              {{operateri.oper_id, freeOperatorId()},
               {operateri.loginname, login},
               {operateri.sifra, hashPassword(password)},
               {operateri.ime, "Administrator"},
               {operateri.posl_id, unit.text()},
               {operateri.isadmin, true}});
    return true;
}

} // namespace vestar
