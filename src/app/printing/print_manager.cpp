/*
 * Works out how a form is to be printed: in which variant, from which template and on which
 * printer. PrintManagerModel loads its tables when it is built, and getPrnEnv() then only searches
 * them in memory. jobFor() adds the offer's document and copies to that result; the chooser and
 * printToFile() both start from it. installPrinting() makes the tables and the module "printman"
 * known to the registry.
 */
#include "app/printing/print_manager.h"

#include "app/printing/older_print_form.h"
#include "app/printing/print_chooser.h"
#include "app/printing/tables.h"
#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "platform/report/paper/printers.h"

namespace vestar {
namespace {

/// A blank row when none passes.
Record firstRow(const Cursor& cursor, const RowTest& test) {
    const QList<Record> rows = cursor.rows();
    const auto found = std::ranges::find_if(rows, test);
    // getPrnEnv() reads columns of the result without asking whether a row was found, so a miss
    // must still be a record with the cursor's columns.
    return found == rows.end() ? cursor.blankRow() : *found;
}

QString firstFilled(std::initializer_list<QString> candidates) {
    const auto* found = std::ranges::find_if(candidates, [](const QString& text) { return !text.isEmpty(); });
    return found == candidates.end() ? QString() : *found;
}

class PrintManagerFactory : public Factory {
public:
    PrintManagerFactory() {
        addComponent("data").modelledBy<PrintManagerModel>();
        addComponent("chooser").controlledBy<PrintChooser>().modelledBy<PrintManagerModel>();
        addComponent("older").controlledBy<OlderPrintForm>();
    }

protected:
    Sources sources(const QString& componentId) override {
        // "older" is registered without a model, so it gets no tables to read.
        if (componentId == "older")
            return {};
        return {tableSource(obrasci).readOnly(), tableSource(obl_obr).readOnly(), tableSource(prn_path).readOnly(),
                localSource(printman_obr)};
    }
};

} // namespace

PrintManagerModel::PrintManagerModel(DataSession& session, const Sources& sources) : Model(session, sources) {
    dataReload();
}

// Reloading the forms takes the other two tables along, so that the three stay in step. A reload
// of either of those does not pass the test and starts no further one.
void PrintManagerModel::afterReload(DataSource& source, bool) {
    if (source.is(obrasci)) {
        dataReload(obl_obr);
        dataReload(prn_path);
    }
}

// An unknown form or variant is no error here: the template fields stay empty, and
// PrintController::layOut() refuses the job for its empty `tip`.
PrintJob PrintManagerModel::getPrnEnv(const QString& idObr, const QString& idObl, const QString& ownerId) const {
    PrintJob job{.idObr = idObr.trimmed()};
    job.naziv =
        firstRow((*this)[obrasci], [&](const Record& row) { return row[obrasci.id_obr] == job.idObr; })[obrasci.naziv];

    // owner_id can also be a workstation's name; leaving out type "M" keeps a workstation from
    // passing for an operator with the same id.
    const Record choice = firstRow((*this)[prn_path], [&](const Record& row) {
        return row[prn_path.id_obr] == job.idObr && row[prn_path.owner_id] == ownerId.trimmed() &&
               row[prn_path.owner_type] != "M";
    });
    const bool ownerChose = !choice[prn_path.id_obr].isEmpty();
    // Once the owner has a row, the given variant no longer counts: with idObl "B" and an empty
    // id_obl in that row, the result is standardVariant, not "B".
    job.idObl = firstFilled({ownerChose ? choice[prn_path.id_obl] : idObl.trimmed(), standardVariant});
    job.idPrn = firstFilled({choice[prn_path.id_prn], printers().currentName()});

    const Record variant = firstRow((*this)[obl_obr], [&](const Record& row) {
        return row[obl_obr.id_obr] == job.idObr && row[obl_obr.id_obl] == job.idObl;
    });
    job.tip = variant[obl_obr.tip];
    job.rptFile = variant[obl_obr.rptfile];
    job.setupLines = variant[obl_obr.obr_data];
    return job;
}

PrintJob PrintManagerModel::jobFor(const PrintOffer& offer) const {
    PrintJob job = getPrnEnv(offer.formId, offer.idObl, app().user.oper_id);
    job.objId = offer.objId;
    job.reportPara = offer.reportPara;
    job.copies = offer.copies;
    return job;
}

// Uses "PRINTTOFILE" because that task refuses an empty path, where "PRINT" would go on to the
// printer.
bool printToFile(const PrintOffer& offer, const QString& path) {
    PrintJob job = doCompFactory("data", "factory", "printman")->modelAs<PrintManagerModel>().jobFor(offer);
    job.destFile = path;
    const Component printer = offer.factory.create();
    return printer && printer->execTask("PRINTTOFILE", {}, job);
}

void installPrinting(Registry& registry) {
    registry.addTables({&obrasci, &obl_obr, &prn_path});
    registry.addFactory<PrintManagerFactory>("printman");
}

} // namespace vestar
