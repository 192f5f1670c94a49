#pragma once

#include "framework/controller/form_controller.h"

namespace vestar {

/// How one component is put together.
///
///     addComponent("printer").controlledBy<InvoicePrinter>().modelledBy<InvoiceModel>().sources = invoiceSources();
///     addComponent("chooser").controlledBy<Chooser>().shownIn<ChooserView>();
struct Recipe {
    std::function<Component()> controller = makeController<Controller>;
    /// Empty: a plain Model when there are sources, else no model.
    std::function<std::unique_ptr<Model>(DataSession&, const Sources&)> model;
    Sources sources;
    /// Used only for a controller with a window, which takes the ownership.
    std::function<QWidget*(FormController&)> view;
    Record parameters; ///< for the controller

    template <class C, class... Arguments>
    Recipe& controlledBy(Arguments... arguments) {
        controller = [=] { return makeController<C>(arguments...); };
        return *this;
    }
    /// M is made of the session and the sources.
    template <class M>
    Recipe& modelledBy() {
        model = [](DataSession& session, const Sources& given) { return std::make_unique<M>(session, given); };
        return *this;
    }
    template <class V, class... Arguments>
    Recipe& shownIn(Arguments... arguments) {
        view = [=](FormController&) { return new V(arguments...); };
        return *this;
    }
};

/// Builds the components of one module. It lives for one creation, so nothing that it builds may refer to it.
class Factory {
public:
    Factory() = default;
    virtual ~Factory();
    Q_DISABLE_COPY_MOVE(Factory)

    /// Builds controller, model and view in this order. Null for an id without a recipe; ids ignore case.
    virtual Component create(const QString& componentId);

    /// Adds the members to the factory's properties; `TEMPLATE` stands for that template's entries.
    virtual void parseParam(const Record& parameters);
    /// Null when it was never given.
    Value property(const QString& name) const { return m_properties.value(name); }

    /// The name under which the registry made it; empty in the constructor.
    const QString& moduleName() const { return m_moduleName; }
    /// Another component of this factory, as a recipe for a link.
    ComponentRef sibling(const QString& componentId) const { return {m_moduleName, componentId, m_className}; }

    /// The recipe of that id, to be filled or changed; it is added when there is none.
    Recipe& addComponent(const QString& componentId);
    bool hasComponent(const QString& componentId) const;
    /// In lower case.
    QStringList componentIds() const;

    /// A new list reads its rows at once. The parameter `lBindControls` sets it too.
    bool bindControls = true;

protected:
    // The steps of create(). The id is in lower case.

    /// The model's data sources: the recipe's. Override it to describe them only for the component that is asked for.
    virtual Sources sources(const QString& componentId);
    virtual void attachModel(const QString& componentId, Controller& controller);
    virtual void attachView(const QString& componentId, FormController& controller);

private:
    friend class Registry;
    std::map<QString, Recipe> m_components;
    Record m_properties;
    QString m_moduleName;
    QString m_className;
};

} // namespace vestar
