#pragma once

#include "app/factory/component_plan.h"

namespace vestar {

/// Makes a table into a list ("viewer"), a form ("editor") and a windowless component ("data"). A module derives from
/// it and says in its constructor what differs:
///
///     struct PartnerFactory : StandardFactory {
///         PartnerFactory() : StandardFactory(imenik, "Imenik", {imenik.naziv}) {
///             viewer()
///                 .from({tableSource(imenik).orderBy({imenik.naziv}).limit(500)})
///                 .columns({imenik.oib, imenik.naziv});
///             editor().modelledBy<PartnerModel>().shownIn<PartnerView>();
///         }
///     };
///
///     registry.addFactory<PartnerFactory>("imenik");
///
/// One is made for every component, silent look-ups included, so the constructor reads nothing and builds no widget.
class StandardFactory : public Factory {
public:
    /// Until told otherwise, the list shows and the editor edits every column.
    StandardFactory(const Table& table, const QString& caption, const OrderKeys& order = {});
    /// Without the three standard components.
    explicit StandardFactory(const QString& caption = {}) : m_caption(caption) {}

    /// The factory's parameter `caption` holds over the declared one. A list is read unless `bindControls` is false.
    Component create(const QString& componentId) override;

    ComponentPlan& viewer() { return plan("viewer"); }
    ComponentPlan& editor() { return plan("editor"); }
    ComponentPlan& data() { return plan("data"); }
    /// Planned by its first use: a PrintController over the model that the data component has by then.
    ComponentPlan& printer();
    /// The plan of any component. A new one starts as a controller without a window.
    ComponentPlan& plan(const QString& componentId);

    /// Gives the editor, the data component and the printer one model.
    template <class M = Model>
    void setDocument(const Sources& sources) {
        for (const char* id : {"editor", "data", "printer"}) {
            if (hasComponent(id))
                plan(id).template modelledBy<M>().from(sources);
        }
    }

    /// A further list, which hands its rows to "editor" and "data".
    ComponentPlan& addList(const QString& componentId, Sources sources);
    ComponentPlan& addEditor(const QString& componentId, Sources sources);
    /// The window of a report that this factory's "printer" prints. It is shownIn() a ParameterView.
    ComponentPlan& addParameterForm(const QString& componentId, const QString& caption, const QString& formId);

private:
    void fitOut(FormController& form, const ComponentPlan& plan) const;

    QString m_caption;
    std::map<QString, ComponentPlan> m_plans;
};

} // namespace vestar
