#include "master/office/office.h"

#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "framework/context/settings_table.h"
#include "master/office/factories.h"
#include "master/office/login_form.h"
#include "master/office/tables.h"

namespace vestar {
namespace {

/// The keys themselves are in `app().config`, and none is stored.
struct ConfigFactory : StandardFactory {
    ConfigFactory() : StandardFactory(configTable, "Konfiguracija") {}
};

void loadConfig() {
    dynamic_cast<DataController&>(*doCompFactory("data", "factory", "config")).loadData();
}

/// The workstation that makes the sample office becomes the second counter of its business unit, so that the
/// invoices made on it carry a device in their number and can be fiscalised.
void addSampleWorkstation() {
    updateRows(db(), devices,
               {{devices.devicename, QString("Šalter 2")},
                {devices.location, QString("Slavonska avenija 52, prizemlje")},
                {devices.fisdevcode, QString("3")}},
               equals(devices.device_id, app().device.device_id) && isBlank(devices.fisdevcode));
}

} // namespace

void installOffice(Registry& registry) {
    registry.addTables({&company, &poslovnice, &operateri, &devices, &profiles, &configTable, &settingsTable});
    registry.addFactory<CompanyFactory>("company");
    registry.addFactory<UnitFactory>("poslovnice");
    registry.addFactory<OperatorFactory>("operateri");
    registry.addFactory<DeviceFactory>("devices");
    registry.addFactory<ConfigFactory>("config");
    registry.addProcedure("login", [] { app().user.oper_id = askForOperator(); });
    registry.addProcedure("loadConfig", [] { loadConfig(); });
    registry.addSampleMaker(addSampleWorkstation);
}

void addFirstOfficeRows() {
    if (!select(company).exists(db()))
        insertRow(db(), company,
                  {{company.sif_drzave, "HR"}, {company.drzava, "Hrvatska"}, {company.retiredacccodes, "K704, K815"}});
    if (!select(poslovnice).exists(db()))
        insertRow(db(), poslovnice, {{poslovnice.posl_id, "01"}, {poslovnice.naziv, "Sjedište"}});
}

} // namespace vestar
