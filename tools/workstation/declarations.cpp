#include "workstation/declarations.h"

#include "platform/xml/xml_document.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"

namespace vestar {

DeclarationClerk::DeclarationClerk() : m_model(m_session, declarationSources()) {}

QString DeclarationClerk::declare(int items) {
    m_model.dataAdd();
    m_model.replaceItems(QList<Record>(items, {{gditem.goodsdesc, "Čelični vijci"}, {gditem.grossmass, 12.5_d}}));
    save();
    return m_model.cursor()[gdhead.locrefnum];
}

void DeclarationClerk::reweigh() {
    m_model.cursor(gditem).updateAll([](Record& item) { item.set(gditem.grossmass, item[gditem.grossmass] + 1); });
    save();
}

void DeclarationClerk::remove() {
    if (!m_model.dataDelete(gdhead, m_model.getObjId()))
        throw Error(m_model.lastError());
}

QString DeclarationClerk::writeMessage() {
    const Record message = m_model.getData({.format = "XML", .scheme = "CC015B"});
    return XmlDocument::fromBytes(message.at("data").bytes()).find("InterchangeControlReference").text();
}

void DeclarationClerk::save() {
    m_model.cursor().assign(m_model.totals());
    if (!m_model.dataSave())
        throw Error(m_model.lastError());
}

} // namespace vestar
