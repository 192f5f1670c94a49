#pragma once

#include "data/database/db.h"
#include "g2b/processors/processor.h"
#include "outside/customs/tables.h"
#include "support/office.h"
#include "support/sample_messages.h"

namespace vestar::processing {

struct LeastIntrastat : Table {
    LeastIntrastat() : Table("leastinst") {}
    Text declrefnum{this, "declrefnum", 22};
    Text custstatcode{this, "custstatcode", 3, {.writtenApart = {WrittenApart::customs, "CUSTSTAT"}}};
    Text regrefnum{this, "regrefnum", 22, {.writtenApart = {WrittenApart::customs, "REGREFNUM"}}};
    Text goodsflowdir{this, "goodsflowdir", 1};
    Text psipartytin{this, "psipartytin", 17};
    Text refperyear{this, "refperyear", 4};
    Text refpermonth{this, "refpermonth", 2};
    Text typeofdecl{this, "typeofdecl", 1};
};

// They stand in for the office's own modules.
extern const OutsideDocument arrivals, imports, fulfilments;
extern const LeastIntrastat intrastats;
void installLeastModules(Registry& registry);

/// A document that is put straight into its table.
struct Declaration {
    Declaration(const Table& table, const Record& values) : table(table), id(insertRow(db(), table, values)) {}
    QString operator[](const QString& column) const;
    QString status() const { return (*this)["custstatcode"]; }
    Record key() const { return {{"uq_id", id}}; }

    const Table& table;
    qint64 id;
};

/// A document of the office's.
struct Outgoing {
    QString appId;
    QString kind;
    QString content = {}; ///< what follows the technical header
    QString id = kind;    ///< its `TraderMsgId`; the service calls it "uuid-" + id, and its header "msg-" + id

    QString document() const;
    QString receipt() const;
    Stored send(const Declaration& of, bool accepted = true) const;
    Stored readAsFile() const { return makeMsgProcessor(appId)->procG2bSentMsg(document()); }
};

/// A business header.
QString references(const QString& lrn, const QString& mrn = {});

/// Hands a sample to the processor that its envelope names.
Stored receive(const QString& kind, const Replacements& replacements = {}, const QString& corId = {});
/// The newest row of `g2bmsg`.
Record lastStored();
qint64 storedCount();

} // namespace vestar::processing
