/*
 * Derives the starting values of a new document from the running program's context: firm, business
 * unit, operator and device. Most of it reads app() alone; the customs office's name needs a
 * query. Stamping is the one step that changes a document, through the cursor it is given.
 */
#include "master/office/document_defaults.h"

#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/context/app.h"
#include "master/customs_offices/tables.h"
#include "master/office/tables.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/clock.h"

namespace vestar {

// The seat's street may span several lines while the party's column takes one, hence the removed
// breaks. The tax number gets the country prefix: 12345678901 becomes HR12345678901.
Record firmAsTrader(const Trader& party) {
    const CompanyContext& firm = app().company;
    return {{party.name, firm.naziv},
            {party.strandnum, withoutLineBreaks(firm.sjedadr)},
            {party.postcode, firm.sjedpb},
            {party.city, firm.sjedmje},
            {party.ctycode, firm.sif_drzave},
            {party.ctyname, firm.drzava},
            {party.type, TraderType::freeEntry},
            {party.tin, "HR" + firm.oib}};
}

QString placeOfOffice() {
    return isEmpty(app().ou.mjesto) ? app().company.sjedmje : app().ou.mjesto;
}

QString customsOfficeName(const QString& refNum) {
    if (refNum.isEmpty())
        return {};
    // Should several rows share the code, the one with the lowest `uq_id` gives the name.
    const auto office =
        select(carine).columns({carine.tekst}).where(equals(carine.offcode, refNum)).orderBy(carine.uq_id).first(db());
    return office ? (*office)[carine.tekst].trimmed() : QString();
}

Record numberingContext() {
    Record office = app().toRecord();
    office.remove("config");
    office.remove("localcachepath");
    // Each record is paired with its table, since the table tells which columns are secret. The
    // names must match those in the context's record, and a further nested row would need its own
    // pair here.
    const std::pair<const char*, const Table*> rows[] = {
        {"company", &company}, {"ou", &poslovnice}, {"user", &operateri}, {"device", &devices}};
    for (const auto& [name, table] : rows)
        office.set(name, withoutSecrets(*table, office.at(name).record()));
    return {{"oapp", office}};
}

// Filled columns are kept, so a second call changes nothing and a creator set earlier survives.
void stampCreator(Cursor& document) {
    const Record stamps{{"crusr", app().user.oper_id},
                        {"crou", app().ou.posl_id},
                        {"crdevice", app().device.device_id},
                        {"crtstamp", now()}};
    for (const QString& name : stamps.names()) {
        if (isEmpty(document.value(name)))
            document.set(name, stamps.at(name));
    }
}

} // namespace vestar
