#pragma once

#include "g2b/lists/customs_list.h"

namespace vestar {

class ComponentPlan;

/// The import declarations with their customs messages, rows styled by the customs status. From here a declaration
/// is sent, copied, printed and handed to other documents, always as it is stored and never as the row shows it.
/// For the firms that the setting `g2b.treefirms` lists, a send waits for customs ("Čekam odgovor", ten seconds or
/// until a key), reads the list, fetches the replies to the declaration's own messages and reads the list again, and
/// RELOADG2B fetches those replies in place of the inbox.
class ImportDeclarationList : public CustomsList {
public:
    ImportDeclarationList();

    /// Describes the list to its factory: sources, columns, buttons and print forms. "POTVRDA" is offered only to
    /// the firms that the setting `ais.receiptfirms` lists by tax number.
    static void plan(ComponentPlan& list);

    /// Refused once customs has given an MRN; such a declaration can only be cancelled.
    bool deleteForm(const SourceRef& source = {}, const Record& key = {}) override;
    /// The declaration as the data component exports it, into a file of the operator's choice.
    bool exportForm(const SourceRef& source = {}, const Record& parameter = {}) override;

protected:
    bool newDoc(const SourceRef& source, const Record& parameter) override;
    PrintData setPrintConfiguration(const SourceRef& source) override;

private:
    bool send(const Record& parameter);
    bool handOver(const QString& docType);
    Record storedHeader();
};

} // namespace vestar
