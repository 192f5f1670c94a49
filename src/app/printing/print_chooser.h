#pragma once

#include "framework/controller/form_controller.h"

namespace vestar {

/// "Ispis dokumenta": the forms that a document offers, to be ticked and then printed or previewed.
/// Its task "CHOOSE" takes PrintData as the detail.
class PrintChooser : public FormController {
public:
    PrintChooser();

    void postInit() override;
    /// Ticks and copies are no data, so there is never anything to save.
    void setUpdatedStatus(bool, Node*) override {}

protected:
    bool standardTask(const Task& task) override;
    void callback(const TaskCallback&) override {}

private:
    void choose(const PrintData& offers);
    /// A form that fails does not stop the others.
    bool printTicked(bool preview);

    PrintData m_offers;
};

} // namespace vestar
