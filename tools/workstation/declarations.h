#pragma once

#include "import/declaration/model.h"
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

    // As an operator who keeps one stored declaration open.

    void open(const QString& lrn);
    /// Saves a new item, then the header with this place of declaration. Answers the header's new version, or 0 when
    /// someone else saved the header since it was read, which is then read again.
    qint64 amend(const QString& place);

private:
    void save();

    DataSession m_session;
    DeclarationModel m_model;
};

/// One import declaration after another, through the module's model. A step that fails throws Error.
class ImportClerk {
public:
    ImportClerk();

    /// Stores a new declaration with its totals, and gives its LRN.
    QString declare(int items);

    // These concern the last one.

    /// Changes every item's mass, and the total with them.
    void reweigh();
    void remove();
    /// Writes its CC415A, and gives the message identification of that.
    QString writeMessage();

private:
    void save();

    DataSession m_session;
    ImportDeclarationModel m_model;
};

} // namespace vestar
