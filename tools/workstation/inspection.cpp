/*
 * Stores, changes and deletes two kinds of inspection request, one with items and one that is a
 * header alone. Edits are made on the model's cursors and written by the save that follows, so a
 * document's number is read from the header after its save. Later calls work on whatever document
 * the model then holds.
 */
#include "workstation/inspection.h"

#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/tables.h"

namespace vestar {

SanitaryClerk::SanitaryClerk() : ModelClerk(sanitarySources()) {}

QString SanitaryClerk::declare(int items) {
    m_model.dataAdd();
    m_model.cursor().set(gdsanhead.doctype, QString("SANHR"));
    Cursor& lines = m_model.cursor(gdsanitem);
    for (int made = 0; made < items; ++made) {
        // The new document may already hold a blank item, which the first round then fills; a
        // plain add each time would leave it over as an extra one.
        if (made > 0 || lines.isEmpty())
            m_model.dataAdd(gdsanitem);
        lines.assign({{gdsanitem.goodsdesc, QString("Maslinovo ulje")},
                      {gdsanitem.packagesnum, Decimal(items)},
                      {gdsanitem.nettomass, 12.5_d}});
    }
    save(m_model);
    return m_model.cursor()[gdsanhead.docrefnum];
}

void SanitaryClerk::reweigh() {
    raiseMasses(m_model, gdsanitem, gdsanitem.nettomass);
    save(m_model);
}

void SanitaryClerk::remove() {
    removeCurrent(m_model, gdsanhead);
}

QString SanitaryClerk::writeMessage() {
    if (m_model.writeRequest(SanitaryModel::Encoding::Utf8).data.isEmpty())
        throw Error("Zahtjev nije zapisan");
    return {};
}

PhytosanitaryClerk::PhytosanitaryClerk() : ModelClerk(phytosanitarySources()) {}

QString PhytosanitaryClerk::declare(int items) {
    m_model.dataAdd();
    m_model.cursor().assign({{gdfito.goodsdesc, QString("Sadnice jabuke")},
                             {gdfito.goodsquantity, Decimal(items)},
                             {gdfito.packagesnum, Decimal(items)}});
    save(m_model);
    return m_model.cursor()[gdfito.docrefnum];
}

void PhytosanitaryClerk::reweigh() {
    Cursor& head = m_model.cursor();
    // Only the quantity rises, not the packages: after declare(3) and one call the request has
    // quantity 4 and still 3 packages.
    head.set(gdfito.goodsquantity, head[gdfito.goodsquantity] + 1);
    save(m_model);
}

void PhytosanitaryClerk::remove() {
    removeCurrent(m_model, gdfito);
}

} // namespace vestar
