#pragma once

#include "transit/declaration/model.h"

namespace vestar {

/// One transit declaration after another, through the module's model. A step that fails throws Error.
class DeclarationClerk {
public:
    DeclarationClerk();

    /// Stores a new declaration with its totals, and gives its LRN.
    QString declare(int items);

    // These concern the last one.

    /// Changes every item's mass, and the total with them.
    void reweigh();
    void remove();
    /// Writes its CC015B, and gives the interchange reference of that.
    QString writeMessage();

private:
    void save();

    DataSession m_session;
    DeclarationModel m_model;
};

} // namespace vestar
