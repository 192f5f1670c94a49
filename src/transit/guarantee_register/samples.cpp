/*
 * Gives the declarations that have an MRN their customs replies and completes their register rows.
 * The status code decides which messages are received and whether there is a write-off date, which
 * then serves both the CC045A message and the register. The register is filled before it is
 * updated, since the update finds its rows by MRN.
 */
#include "transit/guarantee_register/samples.h"

#include "data/database/db.h"
#include "g2b/viewer/samples.h"
#include "platform/values/format.h"
#include "transit/declaration/tables.h"
#include "transit/guarantee_register/fill.h"
#include "transit/guarantee_register/tables.h"

#include <QUuid>

namespace vestar {
namespace {

constexpr int daysOnTheRoad = 4;

void receive(const Record& head, const QString& kind, QDate day, Replacements texts) {
    // For an MRN ending in 12345 and the kind "CC028A" this gives "CUS1234528", so the replies to
    // one declaration differ in their last two digits.
    const QString id = QString("CUS%1%2").arg(head[gdhead.movrefnum].right(5), kind.mid(3, 2));
    texts.insert({{"DocUuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                  {"DateOfPreparation", toNeutral(day)},
                  {"InterchangeControlReference", id},
                  {"MessageIdentification", id},
                  {"DocumentReferenceNumber", head[gdhead.movrefnum]}});
    receiveSampleMessage(kind, texts);
}

void receiveReplies(const Record& head, QDate writtenOff) {
    const QDate day = head[gdhead.decldate];
    Replacements accepted{{"ReferenceNumber", head[gdhead.locrefnum]}, {"AcceptanceDate", toNeutral(day)}};
    receive(head, "CC028A", day, accepted);
    // Status "028" ends with the acceptance; any other status goes on to CC029B.
    if (head[gdhead.custstatcode] == "028")
        return;
    accepted.insert({{"TypeOfDeclaration", head[gdhead.typeofdecl]}, {"IssuingDate", toNeutral(day)}});
    receive(head, "CC029B", day, accepted);
    if (writtenOff.isValid())
        receive(head, "CC045A", writtenOff, {{"WriteOffDate", toNeutral(writtenOff)}});
}

} // namespace

void addSampleCharges() {
    for (const Record& head : select(gdhead).where(!isBlank(gdhead.movrefnum)).orderBy(gdhead.uq_id).rows(db())) {
        const QDate day = head[gdhead.decldate];
        // An invalid date stands for "not written off": `receiveReplies` then leaves out CC045A.
        const QDate writtenOff = head[gdhead.custstatcode] == "045" ? day.addDays(daysOnTheRoad) : QDate();
        receiveReplies(head, writtenOff);
        // This fills the whole day, so for a further declaration of the same day the rows already
        // entered are skipped.
        fillRegister(day);
        updateRows(db(), kontroln,
                   {{kontroln.depcustoffname, head[gdhead.depcustoffname]},
                    {kontroln.destcustoffname, head[gdhead.destcustoffname]},
                    {kontroln.typeofdecl, head[gdhead.typeofdecl]},
                    {kontroln.reldate, writtenOff}},
                   equals(kontroln.movrefnum, head[gdhead.movrefnum]));
    }
}

} // namespace vestar
