/*
 * Registers the customs offices table and sets up its screens: a browsing list, an editor and an
 * information window. List, document and window draw their rows in the same order, by country and
 * then name. The INFO task of the list goes through showInfo(), which hands getObjId() to the
 * linked window; that window reads the office itself and turns its memo into a tree. Saving passes
 * through the model, which derives two columns from the entered ones.
 */
#include "master/customs_offices/customs_offices.h"

#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "framework/component/registry.h"
#include "master/customs_offices/office_views.h"

namespace vestar {
namespace {

struct CustomsOfficeModel : Model {
    using Model::Model;

    bool beforeSave(DataSource& source) override {
        Cursor& office = source.cursor();
        // Without a row there is nothing to derive and the save goes on. Otherwise the short code
        // is the five characters from the fourth on: "HR041068" gives "41068". Both target columns
        // are overwritten, so values set in them directly do not last.
        if (office.hasRow())
            office.assign({{carine.sifra, office[carine.offcode].mid(3, 5)}, {carine.tekst, office[carine.offname]}});
        return true;
    }
};

struct CustomsOfficeList : BrowserController {
    CustomsOfficeList() {
        onTask("INFO", [this] { return showInfo(); });
    }

    bool showInfo() {
        // Without a current row the window stays null and the task returns false. The read has to
        // succeed before show(), because show() fills the tree from the row just read.
        const Component window = cursor().hasRow() ? links().obtain("info") : nullptr;
        if (!window || !window->execTask("INFO", getObjId()))
            return false;
        window->show();
        return true;
    }
};

/// "INFO" reads the office whose key is the task's parameter.
struct OfficeInfoWindow : FormController {
    OfficeInfoWindow() {
        setPlacement(Placement::Window);
        onTask("INFO", [this](const Task& task) { return dataRead(carine, task.parameter); });
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_N})
            ignoreKey(Qt::CTRL | key);
    }

    void show() override {
        viewAs<OfficeInfoView>().showInfo(cursor()[carine.info]);
        FormController::show();
    }
};

OrderKeys byCountryAndName() {
    return {carine.ctycode, carine.offname};
}

struct CustomsOfficeFactory : StandardFactory {
    CustomsOfficeFactory() : StandardFactory(carine, "Carinarnice", byCountryAndName()) {
        const Source offices = tableSource(carine).orderBy(byCountryAndName()).readOnly();
        setDocument<CustomsOfficeModel>({tableSource(carine).orderBy(byCountryAndName())});
        viewer()
            .controlledBy<CustomsOfficeList>()
            .from({Source(offices).columns({carine.offcode, carine.offname, carine.ctycode, carine.geoinfcode,
                                            carine.strandnum, carine.postcode, carine.city, carine.ctyname})})
            .columns({carine.offcode, carine.offname, carine.ctycode, carine.city, carine.geoinfcode, carine.strandnum,
                      carine.postcode, carine.ctyname})
            .addCommands({"|", "cmdinfo"})
            .linkOwn("info", "info");
        editor().showing([] { return new OfficeFields(true); });
        plan("info").controlledBy<OfficeInfoWindow>().from({offices}).shownIn<OfficeInfoView>();
    }
};

} // namespace

void installCustomsOffices(Registry& registry) {
    registry.addTables({&carine});
    registry.addFactory<CustomsOfficeFactory>("carine");
}

} // namespace vestar
