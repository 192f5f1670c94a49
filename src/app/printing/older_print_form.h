#pragma once

#include "app/printing/older_print_manager.h"
#include "framework/controller/form_controller.h"

#include <optional>

namespace vestar {

/// How a print form lists its templates and what "Ispis" does to it.
struct OlderPrintFormSettings {
    bool ticked = true; ///< every template starts ticked
    bool closesAfterPrint = true;
};

/// The print form of the older forms and formsets, the component "older" of "printman": the templates offered, each
/// with its tick and copies, "Pregled prije ispisa", "Ispis" and "Izlaz". Its task "LIST" takes the formset as its
/// detail and `cObrasci`, ids of `obrasci` separated by ";", lists them ticked and prints over the formset's
/// cursors; `offer` lists a request's forms instead. "Ispis" prints the ticked ones by `printOlderForms`.
class OlderPrintForm : public FormController {
public:
    OlderPrintForm();

    /// Lists the request's forms and prints over its session from now on.
    void offer(const OlderPrintRequest& request, OlderPrintFormSettings settings);

    /// The templates printed, or shown, by the ticked rows.
    int printTicked();

private:
    void list(const QStringList& templates);

    std::weak_ptr<Controller> m_caller;
    std::optional<OlderPrintRequest> m_request;
    OlderPrintFormSettings m_settings;
};

} // namespace vestar
