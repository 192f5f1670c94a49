#pragma once

#include "app/screens.h"
#include "framework/component/registry.h"

namespace vestar {

/// Stands in for another module's editors and print chooser, and notes in `log` what each is asked: its name on
/// "NEW", the offered forms on "CHOOSE" ("+" before one preselected, "/" and its variant unless standard), and what
/// `describe` makes of a hand-over: its type and data.
struct StandIn : FormController {
    using Describe = std::function<QStringList(const QString& type, const Record& data)>;

    StandIn(QString name, QStringList* log, Describe describe)
        : name(std::move(name)), log(log), describe(std::move(describe)) {
        onTask("NEW", [this] { *this->log << this->name; });
        onTask("CHOOSE", [this](const Task& task) {
            for (const PrintOffer& offer : *task.detailAs<PrintData>())
                *this->log << (offer.recSel ? "+" : "") + offer.formId +
                                  (offer.idObl == standardVariant ? "" : '/' + offer.idObl);
        });
    }
    bool importForm(const SourceRef&, const Record& handOver) override {
        *log << describe(handOver.at("type").text(), handOver.at("data").record());
        return true;
    }

    QString name;
    QStringList* log;
    Describe describe;
};

/// Installs StandIn as the components "editor", "editor2" and "chooser" of `module`.
struct StandInFactory : Factory {
    StandInFactory(const QString& module, QStringList* log, const StandIn::Describe& describe) {
        for (const QString component : {"editor", "editor2", "chooser"})
            addComponent(component).controlledBy<StandIn>(module + '.' + component, log, describe);
    }
};

} // namespace vestar
