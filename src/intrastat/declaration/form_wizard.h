#pragma once

#include "app/editor/editor_view.h"
#include "controls/containers/page_frame.h"
#include "controls/fields/combo_field.h"
#include "controls/grid/grid.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// The reporting units of a month and flow, one a tax number, with the declaration that each is to get next.
struct CurFrmList : Layout {
    CurFrmList() : Layout("curfrmlist") {}

    Text repounitname{this, "repounitname", 35, {.caption = "Izvještajna jedinica"}};
    Text repounittin{this, "repounittin", 17};
    Text typeofdecl{this, "typeofdecl", 1, {.caption = "Vrsta obrasca"}}; ///< empty for "I"
    Text declrefnum{this, "declrefnum", 22, {.caption = "Broj"}};         ///< of the one in progress, if any
    Text regrefnum{this, "regrefnum", 35, {.caption = "Registracijski broj"}};
};
extern const CurFrmList curfrmlist;

/// The units with source invoices dated in the month (`month` "01" to "12"): the buyers of arrivals (flow "1") or the
/// issuers of dispatches that are Croatian, by name, each tax number once under the name that sorts first. The
/// declarations of the period and flow, oldest first, then decide each unit's next type and number: one without a
/// registration number is still in progress and is named; a registered "I" or "N" is followed by an "N", a "B" by an
/// "I"; a registered "0" leaves the row as the earlier ones made it. Throws Error when a query fails.
QList<Record> reportingUnits(const QString& month, const QString& year, const QString& flow);

/// "Kreiranje INTRASTAT obrazaca": the period and flow, then the units of the period.
struct FormWizardView : EditorView {
    FormWizardView();

    PageFrame pgframe1;
    ComboField month;
    ComboField year;
    ComboField flow;
    Grid units{curfrmlist, {.name = "grdunits", .localNavigation = true}};
};

/// Opens, for the unit chosen on the second page, an editor on its declaration in progress, or on a new one compiled
/// from the unit's invoices of the period ("NEW", then "AUTOGEN" with the compile parameter). It stays open for the
/// next unit; the list of units changes only with "Nastavi".
class FormWizard : public FormController {
public:
    FormWizard();
    /// The declaration list that follows each save of the editors that it opens.
    void serve(Controller& list) { m_list = list.weak_from_this(); }
    /// Its choices are no unsaved work: it closes without asking.
    void setUpdatedStatus(bool, Node*) override {}

private:
    FormWizardView& form() const;
    void showPage(const QString& name);
    bool listUnits();
    bool openDeclaration();

    std::weak_ptr<Controller> m_list;
};

} // namespace vestar
