#pragma once

#include "framework/controller/form_controller.h"

namespace vestar {

/// The print form of the older formsets, the component "older" of "printman". Its task "LIST" takes the formset as
/// its detail and `cObrasci`, ids of `obrasci` separated by ";", and lists them ticked, with their copies, leaving out
/// those not found. "Ispis" prints each ticked one in the variant and on the printer that `prn_path` names for this
/// workstation, in "ETALON1" and on the default printer where those are empty, and then closes the form. A template
/// that has no row there for the workstation prints nothing this time and gets one.
class OlderPrintForm : public FormController {
public:
    OlderPrintForm();

    /// The templates printed, or shown, by the ticked rows.
    int printTicked();

private:
    void list(const QString& templates);

    std::weak_ptr<Controller> m_caller;
};

} // namespace vestar
