#pragma once

#include "import/declaration/model.h"
#include "transit/declaration/model.h"

namespace vestar {

/// One document after another of a module, each with its items, through the module's model. A step that fails throws
/// Error.
class Clerk {
public:
    virtual ~Clerk() = default;

    /// Stores a new document with its items and totals, and gives its number.
    virtual QString declare(int items) = 0;

    // These concern the last one.

    /// Changes every item's mass, and the total with them.
    virtual void reweigh() = 0;
    virtual void remove() = 0;
    /// Writes the message that sends it, and gives that message's identification; "" for a kind that sends nothing.
    virtual QString writeMessage();

    // As an operator who keeps one stored document open; not every kind offers it.

    virtual void open(const QString& number);
    /// Saves a new item, then the header with this place of declaration, each a save of the document. Answers the
    /// versions to which the saves raised it: the item's alone when someone else saved the document between the two,
    /// none when before the item's. A refused document is then read again.
    virtual std::vector<qint64> amend(const QString& place);

    /// Presses send on the stored document of this number, as its list does: what it now needs goes, unless the
    /// exchange holds it back. True when customs took a message.
    virtual bool send(const QString& number);
};

/// A clerk that works on its documents through one model, in a data session of its own.
template <class M>
class ModelClerk : public Clerk {
protected:
    template <class... Arguments>
    explicit ModelClerk(Arguments&&... arguments) : m_model(m_session, std::forward<Arguments>(arguments)...) {}

    DataSession m_session;
    M m_model;
};

/// What the clerks of most kinds do alike: raise the mass of each of the current document's items by one, save the
/// model, or delete the current document. A refusal throws Error.
void raiseMasses(Model& model, const Table& item, const Number& mass);
void save(Model& model);
void removeCurrent(Model& model, const Table& head);
/// For amend(): saves the model's new current item, then its header after `changeHeader`, and reads the document
/// again with `reopen` when a save is refused because someone else saved it since.
std::vector<qint64> saveItemThenHeader(Model& model, const Table& item, const Version& version,
                                       const std::function<void()>& changeHeader, const std::function<void()>& reopen);

/// Transit declarations; the number is the LRN and the message a CC015B, identified by its interchange reference.
class DeclarationClerk : public ModelClerk<DeclarationModel> {
public:
    DeclarationClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
    QString writeMessage() override;
    void open(const QString& lrn) override;
    std::vector<qint64> amend(const QString& place) override;
    bool send(const QString& lrn) override;

private:
    void save();
};

/// Import declarations; the number is the LRN and the message a CC415A.
class ImportClerk : public ModelClerk<ImportDeclarationModel> {
public:
    ImportClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
    QString writeMessage() override;
    bool send(const QString& lrn) override;

private:
    void save();
};

} // namespace vestar
