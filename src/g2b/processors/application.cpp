/*
 * Keeps what differs between the five customs applications as tables. One function for each
 * application fills an ApplicationRules; findApplication() builds them all on its first call and
 * hands out pointers into them. The lookups then answer questions about a kind of message from its
 * row. Those for sent and received rows match the whole kind and fall back on the last row, while
 * those on `answeredBy` match the first five letters and have no fallback.
 */
#include "g2b/processors/application.h"

#include "g2b/processors/links.h"
#include "g2b/writing/envelope.h"

namespace vestar {
namespace {

using Takes = SentKinds::Takes;
using MovesStatus = SentKinds::MovesStatus;

// Every table lists this row before its last one. As the last, it would also serve all kinds that
// no other row names, and read them as rejected documents.
const ReceivedKinds xmlError{{"CC917A"}, readRejectedDocument, getRefNumByTraderMsgId};

/// Adds the steps from an enquiry about a movement to its write-off, each of which only a later one replaces.
Precedence withEnquiry(Precedence own) {
    // insert() leaves a row that `own` already has as it is, so an application's own row would win
    // over these. The empty text of 045 makes it final, whereas a missing row would let any status
    // replace it. 019 gives way to 045 and 035, but not to 141 or 140.
    own.insert({{"045", ""}, {"035", "045"}, {"019", "045 035"}, {"141", "045 035 019"}, {"140", "045 035 019 141"}});
    return own;
}

// A kind that `sent` does not name, such as one that begins with CC141, gets its last row, which
// has no source, so no document is read for it. In `precedence` 029 gives way to 009 but 009 to
// nothing, so 009 stands whatever comes after it.
ApplicationRules transit() {
    return {
        .appId = transitApplication.appId,
        .declarations = "ncts",
        .cancellationDecision = "CC009",
        .answeredBy = {{"CC015", {"CC016", "CC028", "CC029", "CC051", "CC055", "CC060"}},
                       {"CC013", {"CC004", "CC005"}},
                       {"CC014", {"CC009"}},
                       {"CC007", {"CC008", "CC043"}},
                       {"CC044", {"CC025"}},
                       {"CC141", {}}},
        .refusals = {"CC005", "CC008", "CC016", "CC906", "CC917"},
        .sent = {{{"CC015B", "CC013B", "CC014A"}, "ncts", Takes::Lrn, readHeaders, MovesStatus::WithMrn},
                 {{"CC007A"}, "ncts.gdarrfactory", Takes::Lrn, readHeaders, MovesStatus::WithMrn},
                 {{"CC044A"}, "ncts.gdunlfactory", Takes::Nothing, readHeaders, MovesStatus::WithMrn},
                 {.kinds = {}, .read = readHeaders, .movesStatus = MovesStatus::WithMrn}},
        .received = {{.kinds = {"CC028A"}, .allocatesIn = "ncts"},
                     {.kinds = {"CC045A", "CC055A"}, .link = getLrnByMrn},
                     // At destination the office has no declaration of a movement that others declared.
                     {.kinds = {"CC043A", "CC025A"}, .answers = "ncts.gdarrfactory"},
                     {.kinds = {"CC906A"}, .link = getRefNumOfAnswered},
                     {{"DM101A"}, readAccompanyingDocument},
                     xmlError,
                     {}},
        .precedence = withEnquiry({{"051", ""},
                                   {"009", ""},
                                   {"029", "045 035 019 140 141 009"},
                                   {"055", "045 035 019 140 141 051 029 013 014 009 060 004 005"},
                                   {"060", "045 035 019 140 141 051 055 029 013 014 009 004 005"},
                                   {"028", "045 035 019 140 141 051 055 029 013 014 009 060 004 005"},
                                   {"016", "045 035 019 140 141 051 055 029 028 013 014 009 060 004 005"}}),
    };
}

// CC423A has a source of its own, so it is no part of the family of CC415A, and its `corid` comes
// from `pcguid`. The empty rows of CC407 and CC423 are needed: without them answersNothing() would
// be false for both.
ApplicationRules imports() {
    return {
        .appId = importApplication.appId,
        .declarations = "ais",
        .cancellationDecision = "CC409",
        .linkSentFile = getRefNumByTraderMsgId,
        .answeredBy = {{"CC415",
                        {"CC406", "CC416", "CC420", "CC428", "CC429", "CC430", "CC449", "CC450", "CC451", "CC460",
                         "CC461"}},
                       {"CC413", {"CC404", "CC405"}},
                       {"CC414", {"CC409"}},
                       {"CC407", {}},
                       {"CC423", {}}},
        .refusals = {"CC405", "CC406", "CC416", "CC917"},
        .sent = {{{"CC415A"}, "ais", Takes::Lrn, readReferences},
                 {{"CC413A", "CC414A", "CC407A"}, "ais"},
                 {{"CC423A"}, "ais.gdmrpfactory", Takes::Both, nullptr, MovesStatus::Always, "pcguid"},
                 {}},
        .received = {{.kinds = {"CC428A"}, .allocatesIn = "ais"},
                     {.kinds = {"CC406A"}, .link = getRefNumByOrigMsgId},
                     {{"DM401A"}, readAccompanyingDocument},
                     xmlError,
                     {}},
        .precedence = withEnquiry({{"451", ""},
                                   {"409", ""},
                                   {"429", "045 035 019 140 141 409"},
                                   {"055", "045 035 019 140 141 451 429 413 414 409 460 404 405"},
                                   {"460", "045 035 019 140 141 451 055 429 413 414 409 404 405"},
                                   {"428", "045 035 019 140 141 451 055 429 413 414 409 460 404 405"},
                                   {"416", "045 035 019 140 141 451 055 429 428 413 414 409 460 404 405"}}),
    };
}

// Replies are linked by the contents of the report, not by a message id. The last row of
// `received` sets `read` to null on purpose, as a plain {} would bring in readHeaders.
ApplicationRules intrastat() {
    return {
        .appId = intrastatApplication.appId,
        .declarations = "inst",
        .reference = "declrefnum",
        .allocated = "REGREFNUM",
        .linkSentFile = getRefNumByRepoData,
        .answeredBy = {{"IR001", {"IR905", "IR906"}}},
        .refusals = {"IR906", "CC917"},
        .sent = {{.kinds = {"IR001A"}, .source = "inst", .movesStatus = MovesStatus::Always}, {}},
        .received = {{{"IR905A"}, nullptr, getRefNumByRepoData, "inst"},
                     {{"IR906A"}, nullptr, getRefNumByRepoData},
                     xmlError,
                     {.kinds = {}, .read = nullptr}},
        .precedence = {{"905", ""}},
    };
}

// Two components keep declarations here: `keptElsewhere` sends the three kinds that it names to
// ecs, and the others stay with aes. As `answeredBy` and `refusals` are left empty, answersOf()
// and answeredKinds() give empty lists and refuses() is false for every kind.
ApplicationRules exports() {
    return {
        .appId = exportApplication.appId,
        .declarations = "aes",
        .keptElsewhere = {{"CC615A", "ecs"}, {"CC613A", "ecs"}, {"CC628A", "ecs"}},
        .cancellationDecision = "CC509",
        .linkSentFile = getRefNumByTraderMsgId,
        .sent = {{{"CC515A"}, "aes", Takes::Lrn, readHeaders, MovesStatus::WithMrn},
                 {{"CC615A"}, "ecs", Takes::Lrn, readHeaders, MovesStatus::WithMrn},
                 {{"CC513A", "CC514A", "CC523A"}, "aes"},
                 {{"CC613A"}, "ecs"},
                 {{"CC507A"}, "ecs.gdarrfactory"},
                 {.kinds = {"CC583A"}, .source = "aes.gdmrpfactory", .takes = Takes::Mrn, .correlation = "pcguid"},
                 {}},
        .received = {{.kinds = {"CC528A"}, .allocatesIn = "aes"},
                     {.kinds = {"CC628A"}, .allocatesIn = "ecs"},
                     {.kinds = {"CC906A"}, .link = getRefNumOfAnswered},
                     {{"DM501A"}, readAccompanyingDocument},
                     xmlError,
                     {}},
        .precedence = {{"599", ""},
                       {"583", "599"},
                       {"582", "599 583"},
                       {"551", ""},
                       {"522", ""},
                       {"509", ""},
                       {"529", "599 582 583 509"},
                       {"525", "599 582 583 509"},
                       {"560", "599 582 583 551 055 529 513 514 509 504 505"},
                       {"528", "599 582 583 551 529 513 514 509 560 504 505"},
                       {"516", "599 582 583 551 055 529 528 513 514 509 560 504 505"}},
    };
}

// The numbers that CC348A and CC345A bring go to the document in ics.gdarrfactory, the source of
// CC347A and CC344A, and not to the declaration in ics.
ApplicationRules entrySummary() {
    return {
        .appId = entrySummaryApplication.appId,
        .declarations = "ics",
        .sent = {{{"CC315A", "CC313A", "CC314A", "CC307A", "CC323A"}, "ics"},
                 {{"CC347A", "CC344A"}, "ics.gdarrfactory", Takes::Lrn, readReferences},
                 {}},
        .received = {{.kinds = {"CC328A"}, .read = readFlatHeaders, .allocatesIn = "ics"},
                     {{"CC304A", "CC305A"}, readFlatHeaders, getLrnByMrn},
                     {.kinds = {"CC348A", "CC345A"}, .allocatesIn = "ics.gdarrfactory"},
                     {.kinds = {"CC906B"}, .link = getRefNumByOrigMsgId},
                     {{"DM401A"}, readAccompanyingDocument},
                     xmlError,
                     {}},
        .precedence = withEnquiry({{"351", ""},
                                   {"009", ""},
                                   {"029", "045 035 019 140 141 009"},
                                   {"055", "045 035 019 140 141 351 029 313 014 009 060 304 305"},
                                   {"060", "045 035 019 140 141 351 055 029 313 014 009 304 305"},
                                   {"328", "045 035 019 140 141 351 055 029 313 014 009 060 304 305"},
                                   {"016", "045 035 019 140 141 351 055 029 328 313 014 009 060 304 305"}}),
    };
}

template <class Kinds>
const Kinds& rowOf(const std::vector<Kinds>& rows, const QString& kind) {
    // The whole kind must match, its last letter and case included: in transit "CC015B" finds its
    // row, but "CC015" gets the last one. `rows` must not be empty, since back() needs an element.
    // The result refers into `rows` and lives no longer than they do.
    const auto found = std::ranges::find_if(rows, [&](const Kinds& row) { return row.kinds.contains(kind); });
    return found == rows.end() ? rows.back() : *found;
}

} // namespace

const SentKinds& ApplicationRules::sentKind(const QString& kind) const {
    return rowOf(sent, kind);
}

QStringList ApplicationRules::familyOf(const QString& kind) const {
    const SentKinds& own = sentKind(kind);
    // A kind that merely fell back on the last row belongs to no family, and rows without a source
    // must not become one because their empty sources are equal.
    if (!own.kinds.contains(kind) || own.source.isEmpty())
        return {kind};
    // Rows of one source may lie apart. In exports "CC613A" has the source ecs, which gives CC615A
    // and CC613A; CC507A stays out, as its ecs.gdarrfactory is another source.
    QStringList family;
    for (const SentKinds& row : sent) {
        if (row.source == own.source)
            family << row.kinds;
    }
    return family;
}

// The list is empty both for a kind without a row and for one whose row is empty; answersNothing()
// tells the two apart.
QStringList ApplicationRules::answersOf(const QString& kind) const {
    const auto found = answeredBy.find(kind.left(5));
    return found == answeredBy.end() ? QStringList() : found->second;
}

// The table is keyed by the sent kind, so each row is searched for the reply. In transit "CC009A"
// is cut to "CC009" and gives "CC014", while "CC906A" stands in no row and gives an empty list.
QStringList ApplicationRules::answeredKinds(const QString& reply) const {
    QStringList answered;
    for (const auto& [kind, answers] : answeredBy) {
        if (answers.contains(reply.left(5)))
            answered << kind;
    }
    return answered;
}

bool ApplicationRules::answersNothing(const QString& kind) const {
    const auto found = answeredBy.find(kind.left(5));
    // In transit "CC141A" gives true, as its row is there and empty, and "CC015B" false, as its
    // row lists six answers. A missing row gives false too, since it says nothing about answers.
    return found != answeredBy.end() && found->second.isEmpty();
}

const ReceivedKinds& ApplicationRules::receivedKind(const QString& kind) const {
    return rowOf(received, kind);
}

const QString& ApplicationRules::declarationsOf(const QString& kind) const {
    const auto found = keptElsewhere.find(kind);
    return found == keptElsewhere.end() ? declarations : found->second;
}

const ApplicationRules* findApplication(const QString& appId) {
    // Built once and kept until the program ends, so the pointers given out stay valid. The rows
    // copy xmlError, so the first call must not come from the initialisation of another file's
    // globals, when xmlError may not be constructed yet.
    static const ApplicationRules applications[] = {transit(), imports(), intrastat(), exports(), entrySummary()};
    for (const ApplicationRules& application : applications) {
        if (application.appId.compare(appId, Qt::CaseInsensitive) == 0)
            return &application;
    }
    return nullptr;
}

} // namespace vestar
