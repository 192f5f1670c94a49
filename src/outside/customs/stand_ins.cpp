/*
 * Registers a table and a data component for each kind of customs document, and writes reported
 * statuses into their rows. A status name is resolved through the columns of the table behind the
 * model, so one model class serves all six tables. `installCustomsStandIns` hands each table to
 * `addStandIn` under the path by which its component is found.
 */
#include "outside/customs/stand_ins.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "framework/procedures/data_access.h"
#include "outside/customs/tables.h"

namespace vestar {
namespace {

class StandInModel : public Model {
public:
    using Model::Model;

protected:
    bool storeStatus(const Record& parameter) override {
        const StatusParam status = StatusParam::fromRecord(parameter);
        const DeclaredColumn* column = dataSource().adapter()->table().statusColumn(status.name);
        // An empty key is refused before the read, since it would not single out a document.
        if (!status.value || !column || status.key.isEmpty())
            return false;
        // The read makes the matching row current, and `putData` then changes that row.
        if (!dataRead({}, status.key) || !cursor().hasRow())
            return false;
        putData({.mode = DataRequest::Mode::Row}, {{column->name, *status.value}});
        return dataSave();
    }
};

struct StandInFactory : StandardFactory {
    explicit StandInFactory(const Table* table) {
        // Descending `uq_id` puts the newest row first, so a status lands on it when several rows
        // share a key.
        data().modelledBy<StandInModel>().from({tableSource(*table).orderBy({descending(table->uq_id)}).keyOnly()});
    }
};

} // namespace

void installCustomsStandIns(Registry& registry) {
    addStandIn(registry, "aes", aesgdhead);
    addStandIn(registry, "aes.gdmrpfactory", aesgdmrp);
    addStandIn(registry, "ecs", ecsgdhead);
    addStandIn(registry, "ecs.gdarrfactory", ecsgdarr);
    addStandIn(registry, "ics", icsgdhead);
    addStandIn(registry, "ics.gdarrfactory", icsgdarr);
}

void addStandIn(Registry& registry, const QString& sourcePath, const Table& table) {
    registry.addTables({&table});
    registry.addFactory<StandInFactory>(sourcePath, &table);
}

} // namespace vestar
