#pragma once

#include "app/printing/print_job.h"
#include "data/model/model.h"
#include "framework/component/print_data.h"

namespace vestar {

class Registry;

/// The model of the module "printman": the three print tables, read whole.
class PrintManagerModel : public Model {
public:
    PrintManagerModel(DataSession& session, const Sources& sources);

    /// A job with the form's name and template, in the owner's variant and on the owner's printer. Without a choice
    /// of the owner's, the variant is the given one and the printer the default one.
    PrintJob getPrnEnv(const QString& idObr, const QString& idObl, const QString& ownerId) const;
    /// The same for the operator, with the offer's document and copies.
    PrintJob jobFor(const PrintOffer& offer) const;

protected:
    void afterReload(DataSource& source, bool succeeded) override;
};

/// Writes a form as PDF, in the operator's variant. False when it was not written; the operator has been told why.
///
///     printToFile({"INVOICE", getObjId(), {"fakture", "printer"}}, path)
bool printToFile(const PrintOffer& offer, const QString& path);

/// The print tables, and the module "printman" with its components "chooser" and "data".
void installPrinting(Registry& registry);

} // namespace vestar
