/*
 * Finds the references of a message in what is stored already and puts them into its row. Four of
 * the links search `g2bmsg` through linkToStored(), each by another column or condition;
 * getRefNumByRepoData() looks up the declaration by its contents. A link that finds nothing
 * returns false and leaves the row as it was.
 */
#include "g2b/processors/links.h"

#include "data/database/db.h"
#include "framework/procedures/data_access.h"

namespace vestar {
namespace {

bool linkToStored(B2gMessage& message, const Text& column, const QString& value, const Sql& further = {}) {
    // An empty value would otherwise match stored rows whose column is empty too.
    if (value.isEmpty())
        return false;
    // Several messages may share the value; the newest, with the highest `uq_id`, wins.
    const std::optional<Record> stored = select(g2bmsg)
                                             .columns({g2bmsg.locrefnum, g2bmsg.movrefnum})
                                             .where(equals(column, value))
                                             .where(further)
                                             .orderByDescending(g2bmsg.uq_id)
                                             .first(db());
    if (stored)
        message.row.merge(*stored);
    return stored.has_value();
}

} // namespace

bool getRefNumByTraderMsgId(B2gMessage& message) {
    return linkToStored(message, g2bmsg.tradermsgid, message.row[g2bmsg.tradermsgid]);
}

bool getRefNumByOrigMsgId(B2gMessage& message) {
    return linkToStored(message, g2bmsg.msgid, message.row[g2bmsg.origmsgid]);
}

// An `origmsgid` that finds nothing is not followed by a search by `corid`.
bool getRefNumOfAnswered(B2gMessage& message) {
    return message.row[g2bmsg.origmsgid].isEmpty() ? linkToStored(message, g2bmsg.docuuid, message.row[g2bmsg.corid])
                                                   : getRefNumByOrigMsgId(message);
}

bool getLrnByMrn(B2gMessage& message) {
    // Without the condition, a newer row that lacks the LRN would hide an older one that has it.
    return linkToStored(message, g2bmsg.movrefnum, message.mrn(), !isBlank(g2bmsg.locrefnum));
}

bool getRefNumByRepoData(B2gMessage& message) {
    // Each of the three kinds keeps these items at another depth.
    const XmlElement header = message.body.find("PSI").parent();
    const QString number = header.text("PSI/PSIId/PSININumber");
    if (number.isEmpty())
        return false;

    const QString period = header.text("ReferencePeriod");
    // A period "2024-03" is split into the year "2024" and the month "03".
    const Record declaration =
        dbGetDataByObjId("inst", {{"goodsflowdir", header.text("FlowOfGoods")},
                                  {"psipartytin", QString(header.text("PSI/PSIId/PSICountryCode") + number)},
                                  {"refperyear", period.section('-', 0, 0)},
                                  {"refpermonth", period.section('-', 1)},
                                  {"typeofdecl", header.text("ReportType")}});
    if (!isFound(declaration))
        return false;
    message.take(g2bmsg.locrefnum, declaration.at("declrefnum").text().trimmed());
    // A reply keeps the `corid` that it came under.
    if (message.kind == "IR001A")
        message.take(g2bmsg.corid, declaration.at("cguid").text());
    return true;
}

} // namespace vestar
