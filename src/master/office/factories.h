#pragma once

#include "app/factory/standard_factory.h"

namespace vestar {

/// A register whose editor can be opened without its list: it starts on the table's first row.
struct OfficeFactory : StandardFactory {
    using StandardFactory::StandardFactory;

    Component create(const QString& componentId) override {
        const Component component = StandardFactory::create(componentId);
        if (component && componentId.compare("editor", Qt::CaseInsensitive) == 0)
            component->execTask("RELOAD");
        return component;
    }
};

struct CompanyFactory : OfficeFactory {
    CompanyFactory();
};

struct UnitFactory : OfficeFactory {
    UnitFactory();
};

struct DeviceFactory : OfficeFactory {
    DeviceFactory();
};

struct OperatorFactory : StandardFactory {
    OperatorFactory();
};

} // namespace vestar
