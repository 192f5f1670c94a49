#pragma once

#include "framework/controller/controller.h"

namespace vestar {

/// The controller of a module's "data" component: other code reads and writes the module's tables through it.
class DataController : public Controller {
public:
    /// Reads the default source again.
    virtual bool loadData() { return reloadForm(); }
    /// Saves the default source's row with its dependents. After false, lastError() says why.
    virtual bool saveData() { return saveForm(); }
};

} // namespace vestar
