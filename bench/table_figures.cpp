/*
 * Measures how looking up a partner, storing replies and showing tariff measures slow down as the
 * tables grow. `largeAgainstSmall` runs the same work in both areas, with a desk that lives for
 * just one measurement. Later rounds use the same areas again, so work that writes has to undo its
 * changes, outside its timed part.
 */
#include "controls/fields/field_lookup.h"
#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/tables.h"
#include "g2b/writing/envelope.h"
#include "master/partners/tables.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "tariff/taric/service/taric_service.h"
#include "transit/declaration/tables.h"

#include <QUuid>

namespace vestar {
namespace {

Comparison largeAgainstSmall(int rounds, double (*milliseconds)(const Area&)) {
    const auto in = [&](const Area& area) {
        const Desk desk(area);
        return milliseconds(area);
    };
    return sideBySide(
        rounds, [&] { return in(largeArea); }, [&] { return in(smallArea); });
}

/// Another partner each time, from all over the table.
double lookUpPartner(const Area& area) {
    FieldLookup lookup([](const TaskCallback&) {}, [](const Record&) {});
    lookup.setEntry({.id = "IMENIK", .retFld = imenik.naziv.name});
    int partner = 0;
    return medianOf(101, [&] {
        // In the small area the steps lead to partners 920, 839, 758 and so on. 7919 shares no
        // factor with either area's number of partners, so none comes twice within the 101
        // lookups.
        partner = (partner + 7919) % area.partners;
        const QString name = generatedPartner(partner + 1);
        return millisecondsOf([&] { require(lookup.find(name).has_value(), "to find " + name); });
    });
}

/// The sample message of that kind, as a new one about another declaration.
QString reply(const QString& kind, const QString& lrn) {
    // The MRN takes the last seven digits of the LRN, so ...ZZ0001000 gets 26HR07017330001000. The
    // generated rows use 26HR0701732, so the two never meet. One new UUID goes into every place
    // where the document names its own.
    return QString::fromUtf8(readFile(resourcePath("sample/messages/" + kind + ".xml")))
        .replace("4718205936326ZG0000901", lrn)
        .replace("26HR07017310009015", "26HR0701733" + lrn.right(7))
        .replace(QRegularExpression("DocUuid>[^<\\s]+"),
                 "DocUuid>" + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

/// Four replies each to the newest fifty declarations that wait for an MRN.
double storeReplies(const Area& area) {
    QList<Value> lrns;
    // Every tenth declaration is without an MRN and both areas hold a multiple of ten, so in the
    // small area these are 1000, 990 and so on down to 510.
    while (lrns.size() < 50)
        lrns << generatedLrn(area.declarations - 10 * int(lrns.size()));
    QStringList replies;
    // Kind by kind: all fifty declarations get their CC028A before the first gets its CC060A.
    for (const char* kind : {"CC028A", "CC060A", "CC029B", "CC045A"}) {
        for (const Value& lrn : std::as_const(lrns))
            replies << reply(kind, lrn.text());
    }
    const Value lastMessage = db().value("SELECT MAX(uq_id) FROM g2bmsg");

    const double time = millisecondsOf([&] {
        for (const QString& document : std::as_const(replies))
            handOver(transitApplication.appId, [&](MessageProcessor& to) { return to.procG2bRecvMsg(document, {}); });
    });

    // Puts the area back as it was for the next round and checks the work as well: only
    // declarations that reached 045 are reset, so the two counts must be 200 and 50.
    const int stored = deleteRows(db(), g2bmsg, greaterThan(g2bmsg.uq_id, lastMessage));
    const int closed = updateRows(db(), gdhead, {{gdhead.movrefnum, ""}, {gdhead.custstatcode, "015"}},
                                  isIn(gdhead.locrefnum, lrns) && equals(gdhead.custstatcode, "045"));
    require(stored == replies.size() && closed == lrns.size(), "every reply to be stored and to reach its declaration");
    return time;
}

double showMeasures(const Area&) {
    return medianOf(21, [] {
        // A new service for each pass, made outside the timed part, so that no pass profits from
        // what an earlier one has read.
        TaricService knowingNothing;
        return millisecondsOf([&] {
            const MeasureNodes tree = knowingNothing.showMeasure({"2208601100", "US", GoodsFlow::Import}, "100");
            require(!tree.empty() && !tree.front().children.empty(), "duties in the tree");
        });
    });
}

} // namespace

Comparison measureLookupGrowth() {
    return largeAgainstSmall(9, lookUpPartner);
}

Comparison measureInboxGrowth() {
    return largeAgainstSmall(9, storeReplies);
}

Comparison measureTaricGrowth() {
    return largeAgainstSmall(9, showMeasures);
}

} // namespace vestar
