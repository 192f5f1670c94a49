#include "outside/b2bpartners/b2bpartners.h"

#include "app/data/data_controller.h"
#include "app/factory/standard_factory.h"
#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "outside/b2bpartners/tables.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

const B2bPartners& b = b2bpartners;

class B2bPartnerData : public DataController {
public:
    bool saveForm(const SourceRef& source = {}) override {
        Cursor& rows = cursor(source);
        if (!rows.hasRow() || rows.state() != RowState::New)
            return DataController::saveForm(source);
        const Record row = rows.row();
        // The look and the write stand under one hold of the owner's code, so that two workstations saving the same
        // new code at once store it once.
        Transaction transaction(db());
        holdScope(db(), {b.layoutName(), QString(row[b.ownerid]).trimmed().toUpper(),
                         QString(row[b.partnercode]).trimmed().toUpper()});
        const bool saved = storeOnce(source, row);
        if (saved)
            transaction.commit();
        return saved;
    }

private:
    bool storeOnce(const SourceRef& source, const Record& row) {
        const Sql same = equals(b.ownerid, row[b.ownerid]) && equals(b.partnercode, row[b.partnercode]);
        if (!select(b).where(same).first(db()))
            return DataController::saveForm(source);
        // A code once saved is saved again with what is known now, never twice.
        Record values;
        for (const ColumnSpec& column : b.columnSpecs()) {
            if (!isRecordKey(column.name))
                values.set(column.name, row.value(column.name));
        }
        updateRows(db(), b, values, same);
        return revertForm(source);
    }
};

struct B2bPartnerFactory : StandardFactory {
    B2bPartnerFactory()
        : StandardFactory(b2bpartners, "Šifre dobavljača", {b2bpartners.ownerid, b2bpartners.partnercode}) {
        data().controlledBy<B2bPartnerData>();
    }
};

} // namespace

const B2bPartners b2bpartners;

void installB2bPartners(Registry& registry) {
    registry.addTables({&b2bpartners});
    registry.addFactory<B2bPartnerFactory>("b2bpartners");
}

} // namespace vestar
