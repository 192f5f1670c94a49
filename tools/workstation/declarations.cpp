/*
 * Creates, changes, deletes and sends customs declarations through their models, as a clerk would
 * through the forms. A clerk keeps one model, and the declaration that declare or open leaves in
 * it is the one that reweigh, remove and writeMessage then work on. The header's totals are
 * brought up to date before a save, so that they agree with the items. Failures are thrown as
 * Error, except a save conflict while amending, which is an expected outcome.
 */
#include "workstation/declarations.h"

#include "g2b/writing/envelope.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/messages/sending.h"
#include "platform/xml/xml_document.h"
#include "transit/declaration/sending.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"

namespace vestar {

// Adds 1 to the mass of every item, so 12.5 becomes 13.5, in the model only; the caller has to
// refresh the totals and save.
void raiseMasses(Model& model, const Table& item, const Number& mass) {
    model.cursor(item).updateAll([&](Record& row) { row.set(mass, row[mass] + 1); });
}

void save(Model& model) {
    if (!model.dataSave())
        throw Error(model.lastError());
}

// Deletes whichever record the model currently holds, so one must have been declared or opened
// before.
void removeCurrent(Model& model, const Table& head) {
    if (!model.dataDelete(head, model.getObjId()))
        throw Error(model.lastError());
}

// Saves the item by itself and the header afterwards, noting the version after each save. Two
// versions mean that both went through, one that the header met a conflict, and none that the item
// already did. Any other failure throws.
std::vector<qint64> saveItemThenHeader(Model& model, const Table& item, const Version& version,
                                       const std::function<void()>& changeHeader, const std::function<void()>& reopen) {
    std::vector<qint64> versions;
    const auto refused = [&] {
        if (!model.lastSaveConflicted())
            throw Error(model.lastError());
        // The refused edits are dropped before the declaration is read afresh, which leaves the
        // model usable for another attempt.
        model.dataRevert();
        reopen();
        return versions;
    };
    if (!model.dataSave(item))
        return refused();
    versions.push_back(model.cursor()[version]);
    // The header is touched only now, so that the first save concerns the item alone.
    changeHeader();
    if (!model.dataSave())
        return refused();
    versions.push_back(model.cursor()[version]);
    return versions;
}

// A kind of document that writes no message gives an empty text, whereas opening, amending or
// sending it throws.
QString Clerk::writeMessage() {
    return {};
}

void Clerk::open(const QString&) {
    throw Error("Ova vrsta dokumenta ne otvara se za izmjenu");
}

std::vector<qint64> Clerk::amend(const QString&) {
    throw Error("Ova vrsta dokumenta ne otvara se za izmjenu");
}

bool Clerk::send(const QString&) {
    throw Error("Ova vrsta dokumenta ne šalje se carini");
}

DeclarationClerk::DeclarationClerk() : ModelClerk(declarationSources()) {}

QString DeclarationClerk::declare(int items) {
    m_model.dataAdd();
    m_model.replaceItems(QList<Record>(items, {{gditem.goodsdesc, "Čelični vijci"}, {gditem.grossmass, 12.5_d}}));
    save();
    return m_model.cursor()[gdhead.locrefnum];
}

void DeclarationClerk::reweigh() {
    raiseMasses(m_model, gditem, gditem.grossmass);
    save();
}

void DeclarationClerk::remove() {
    removeCurrent(m_model, gdhead);
}

QString DeclarationClerk::writeMessage() {
    const Record message = m_model.getData({.format = "XML", .scheme = "CC015B"});
    // The reference is read back out of the finished message, so it is the one that the message
    // really carries.
    return XmlDocument::fromBytes(message.at("data").bytes()).find("InterchangeControlReference").text();
}

void DeclarationClerk::open(const QString& lrn) {
    // A read may succeed and still find no row, so both are checked.
    if (!m_model.dataRead(gdhead, {{gdhead.locrefnum, lrn}}) || !m_model.cursor().hasRow())
        throw Error("Nema deklaracije " + lrn);
}

std::vector<qint64> DeclarationClerk::amend(const QString& place) {
    m_model.dataAdd(gditem);
    m_model.cursor(gditem).assign({{gditem.goodsdesc, "Matice"}, {gditem.grossmass, 1.5_d}});
    // The new item gets its number before saveItemThenHeader stores it.
    m_model.numberItems();
    return saveItemThenHeader(
        m_model, gditem, gdhead.docversion,
        [&] {
            m_model.cursor().set(gdhead.declplace, place);
            // The totals are taken after the item was added, so they include its 1.5.
            m_model.cursor().assign(m_model.totals());
        },
        [&] { open(m_model.cursor()[gdhead.locrefnum]); });
}

bool DeclarationClerk::send(const QString& lrn) {
    return sendDeclaration(
        [&]() -> Model& {
            // The declaration is opened when sendDeclaration asks for the model, not before the
            // call.
            open(lrn);
            return m_model;
        },
        {{"scheme", "CC015B"}});
}

void DeclarationClerk::save() {
    m_model.cursor().assign(m_model.totals());
    // The qualifier is needed: inside the class the member save hides the free function of that
    // name.
    vestar::save(m_model);
}

ImportClerk::ImportClerk() : ModelClerk(importDeclarationSources(DeclarationReader::Data)) {}

QString ImportClerk::declare(int items) {
    m_model.dataAdd();
    for (int item = 0; item < items; ++item) {
        // The new declaration's first item is filled without being added, so declare(3) adds only
        // two.
        if (item > 0)
            m_model.dataAdd(aisgditem);
        m_model.cursor(aisgditem).assign({{aisgditem.goodsdesc, "Ležajevi"}, {aisgditem.grossmass, 12.5_d}});
    }
    save();
    return m_model.cursor()[aisgdhead.locrefnum];
}

void ImportClerk::reweigh() {
    raiseMasses(m_model, aisgditem, aisgditem.grossmass);
    save();
}

void ImportClerk::remove() {
    removeCurrent(m_model, aisgdhead);
}

QString ImportClerk::writeMessage() {
    // Each call takes a new trader message id, even for the same declaration.
    const Record message = m_model.getData(
        DataRequest::fromRecord({{"format", "G2B"},
                                 {"scheme", "CC415A"},
                                 {"TraderMsgId", newTraderMsgId()},
                                 {"Content_Description", "c0415a_" + m_model.cursor()[aisgdhead.locrefnum]}}));
    return XmlDocument::fromText(message.at("data").text()).find("MessageIdentification").text();
}

bool ImportClerk::send(const QString& lrn) {
    // Sending goes by the LRN alone and leaves m_model as it is, unlike the transit clerk, which
    // opens the declaration in its own model.
    return sendImportDeclaration({{aisgdhead.locrefnum.name, lrn}}, {{"scheme", "CC415A"}});
}

void ImportClerk::save() {
    m_model.adjSumValues();
    // The total gross mass is summed here from the items: three of 12.5 give 37.5, and 40.5 after
    // a reweigh.
    m_model.cursor().set(aisgdhead.totalgrossmass, m_model.cursor(aisgditem).sum(aisgditem.grossmass));
    vestar::save(m_model);
}

} // namespace vestar
