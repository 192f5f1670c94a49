#include "g2b/processors/status.h"

#include "data/database/db.h"
#include "data/model/model.h"
#include "framework/controller/controller.h"
#include "framework/procedures/data_access.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/message_store.h"
#include "g2b/processors/answered.h"
#include "g2b/processors/processor.h"
#include "g2b/writing/envelope.h"
#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

/// From the declaration's current status to its next.
using StatusChange = std::function<QString(const QString&)>;

QString numberOf(const QString& docType) {
    return docType.mid(2, 3);
}

/// Not as a task, which would tell the operator of its failure: a message that cannot be written is a failure of the
/// read that stores it, told once with the others, and a step that the server ended is done again without a word.
void write(const QString& source, const Record& document, const QString& status, const QString& value) {
    const Record key{{"uq_id", document.at("uq_id")}};
    const Component data = dbGetObjByObjId(source, key);
    if (!data->setStatus(StatusParam{status, value, key}.toRecord()))
        throw Error("Poruka carine nije upisana u dokument. " + data->lastError());
}

/// Holds the stored document until the message's transaction ends, so that nobody deletes it or writes it meanwhile,
/// and gives it as it is stored then; none when it was deleted since it was read. A processor held it already
/// (holdDocumentsOf()), unless it finds it only now, after it waited for another holder.
std::optional<Record> held(const QString& source, const Record& document) {
    const Record key{{"uq_id", document.at("uq_id")}};
    if (const Table* header = headerOf(source);
        header && lockRows(db(), *header, equals(header->uq_id, key.at("uq_id"))) == 0)
        return std::nullopt;
    const Record stored = dbGetDataByObjId(source, key);
    return isFound(stored) ? std::optional(stored) : std::nullopt;
}

/// The office sent a message of a document of `source` under this `cguid`, which is therefore one of its documents.
bool isDocumentOf(const ApplicationRules& application, const QString& source, const QString& guid) {
    QStringList kinds;
    for (const SentKinds& row : application.sent) {
        if (row.source == source)
            kinds << row.kinds;
    }
    return !kinds.isEmpty() &&
           select(g2bmsg).where(equals(g2bmsg.corid, guid) && ofKinds(kinds) && sentByTheOffice()).exists(db());
}

struct Concerned {
    Record document; ///< held; blank when none is found
    Found found = Found::Nothing;
};

/// The document of `source` that a message concerns: the one of `guid` (see writeStatus()), which its numbers may not
/// tell from another (a copy of a refused declaration takes its LRN), so that a message of a document that is no longer
/// there finds none; else the one of its MRN or, without one, of its LRN. An MRN that finds nothing belongs to someone
/// else's movement, so the LRN is not tried after it.
Concerned concerned(const ApplicationRules& application, const QString& source, const QString& guid, const QString& lrn,
                    const QString& mrn) {
    Record document;
    if (!guid.isEmpty()) {
        document = dbGetDataByFieldValue(source, "cguid", guid);
        // The office's document that is no longer there was deleted, whenever that was: no other gets its message.
        if (!isFound(document) && isDocumentOf(application, source, guid))
            return {{}, Found::Deleted};
    }
    if (!isFound(document) && !mrn.isEmpty())
        document = dbGetDataByFieldValue(source, "movrefnum", mrn);
    else if (!isFound(document) && !lrn.isEmpty())
        document = dbGetDataByFieldValue(source, application.reference, lrn);
    if (!isFound(document))
        return {};
    const std::optional<Record> stored = held(source, document);
    return stored ? Concerned{*stored, Found::Document} : Concerned{{}, Found::Deleted};
}

Found changeStatus(const ApplicationRules& application, const QString& kind, const QString& guid, const QString& lrn,
                   const QString& mrn, const StatusChange& change) {
    const QString& source = application.declarationsOf(kind);
    const Concerned declaration = concerned(application, source, guid, lrn, mrn);
    if (declaration.found != Found::Document)
        return declaration.found;
    const QString current = declaration.document.at("custstatcode").text().trimmed();
    if (const QString next = change(current); next != current)
        write(source, declaration.document, "CUSTSTAT", next);
    return Found::Document;
}

const ApplicationRules& transit() {
    return *findApplication(transitApplication.appId);
}

/// The status that a row of `g2bmsg` stands for.
QString getStatFromMsg(const Record& stored) {
    const QString docType = stored[g2bmsg.doctype];
    if (docType != transit().cancellationDecision)
        return numberOf(docType);
    const Value document =
        select(g2bmsg).columns({g2bmsg.g2bdata}).where(equals(g2bmsg.uq_id, stored[g2bmsg.uq_id])).value(db());
    return grantsCancellation(B2gMessage(document.text())) ? numberOf(docType) : QString();
}

/// Whether a stored message of a declaration's LRN or MRN is the declaration's own, `guid`, as the processor placed
/// it: it belongs to this declaration, or to none, or to a document of the movement that is no declaration (an arrival
/// notification). One of another declaration under a reused LRN, or of a deleted one, is not. Nor is a reply kept for
/// the operator since it may be of two or more documents under its LRN; one kept since it found no document, read
/// before its declaration was entered, names this one alone.
class OwnMessages {
public:
    explicit OwnMessages(const QString& guid) : m_guid(guid) {}

    bool operator()(const Record& stored) {
        QString document = stored[g2bmsg.pcguid].trimmed();
        if (document == m_guid)
            return true;
        if (document.isEmpty()) {
            const QString status = stored[g2bmsg.g2bstatus].trimmed();
            // One freed to be applied again is as kept until it is.
            if (status != noDocument && status != freedReply)
                return status != deletedDocument;
            // Of the documents that it may be of now, as the notice that kept it tells them.
            const DocumentUnderLrn underLrn = documentUnderLrnOf(stored);
            if (underLrn.documents == 0)
                return !underLrn.deleted;
            if (underLrn.documents > 1)
                return false;
            document = underLrn.document;
            if (document == m_guid)
                return true;
        }
        if (!m_ofDeclaration.contains(document))
            m_ofDeclaration.insert(document, isDocumentOf(transit(), transit().declarations, document));
        return !m_ofDeclaration.value(document);
    }

private:
    QString m_guid;
    QHash<QString, bool> m_ofDeclaration;
};

QString foldNewestFirst(QString status, const Sql& condition, OwnMessages& own) {
    const Select messages = select(g2bmsg)
                                .columns({g2bmsg.uq_id, g2bmsg.appid, g2bmsg.doctype, g2bmsg.msgtype, g2bmsg.docuuid,
                                          g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.pcguid, g2bmsg.g2bstatus})
                                .where(condition)
                                .orderByDescending(g2bmsg.uq_id);
    for (const Record& stored : messages.rows(db())) {
        if (own(stored))
            status = calcStat(transit().precedence, status, getStatFromMsg(stored));
    }
    return status;
}

} // namespace

const Table* headerOf(const QString& source) {
    const Component data = dbGetObjByObjId(source, {});
    return data ? dynamic_cast<const Table*>(data->model().dataSource().description().layout) : nullptr;
}

QString calcStat(const Precedence& precedence, const QString& current, const QString& arriving) {
    if (arriving.isEmpty())
        return current;
    const auto row = precedence.find(current);
    return row == precedence.end() || row->second.split(' ').contains(arriving) ? arriving : current;
}

void holdDocumentsOf(const ApplicationRules& application, const B2gMessage& message, const QString& allocatesIn,
                     bool underLrn) {
    lockRowsInOrder(db(), documentsOf(application, message, allocatesIn, underLrn));
}

std::vector<RowOf> documentsOf(const ApplicationRules& application, const B2gMessage& message,
                               const QString& allocatesIn, bool underLrn) {
    std::vector<RowOf> rows;
    const QString& source = application.declarationsOf(message.kind);
    const Table* declarations = source.isEmpty() ? nullptr : headerOf(source);
    const DeclaredColumn* reference = declarations ? declarations->findColumn(application.reference) : nullptr;
    if (underLrn && reference && !message.lrn().isEmpty()) {
        for (const Record& row :
             select(*declarations).columns({declarations->uq_id}).where(equals(*reference, message.lrn())).rows(db()))
            rows.push_back({declarations, row[declarations->uq_id]});
    }
    // Every header that writeStatus() and writeAllocatedNumber() may find (see concerned()), read from the table alone.
    const auto concernedIn = [&](const QString& from, const QString& mrn) {
        const Table* header = from.isEmpty() ? nullptr : headerOf(from);
        if (!header)
            return;
        QList<Sql> ways;
        if (const QString guid = message.row[g2bmsg.pcguid]; !guid.isEmpty())
            ways << equals(header->cguid, guid);
        const DeclaredColumn* byMrn = header->findColumn("movrefnum");
        const DeclaredColumn* byLrn = header->findColumn(application.reference);
        if (byMrn && !mrn.isEmpty())
            ways << equals(*byMrn, mrn);
        else if (byLrn && !message.lrn().isEmpty())
            ways << equals(*byLrn, message.lrn());
        if (ways.isEmpty())
            return;
        for (const Record& row : select(*header).columns({header->uq_id}).where(anyOf(ways)).rows(db()))
            rows.push_back({header, row[header->uq_id]});
    };
    concernedIn(source, message.mrn());
    if (!message.lrn().isEmpty())
        concernedIn(allocatesIn, {});
    return rows;
}

Found writeStatus(const ApplicationRules& application, const B2gMessage& message) {
    const QString docType = message.row[g2bmsg.doctype];
    const bool isDecision = !docType.isEmpty() && docType == application.cancellationDecision;
    const bool granted = isDecision && grantsCancellation(message);
    const auto change = [&](const QString& current) {
        if (isDecision)
            return granted ? numberOf(docType) : current;
        return calcStat(application.precedence, current, numberOf(docType));
    };
    return changeStatus(application, message.kind, message.row[g2bmsg.pcguid], message.lrn(), message.mrn(), change);
}

Found writeAllocatedNumber(const ApplicationRules& application, const QString& source, const B2gMessage& message) {
    const QString number = message.mrn().isEmpty() ? message.body.text("RegistrationNumber") : message.mrn();
    if (message.lrn().isEmpty() || number.isEmpty())
        return Found::Nothing;
    const Concerned document = concerned(application, source, message.row[g2bmsg.pcguid], message.lrn(), {});
    if (document.found != Found::Document)
        return document.found;
    // The status has the name of the field that it fills.
    if (document.document.value(application.allocated).text() != number)
        write(source, document.document, application.allocated, number);
    return Found::Document;
}

namespace {

/// Works out the status of the declaration from the messages that are its own, holding, in one step and in the order
/// of every holder, every declaration under `lrn`: a reply kept between two of them is weighed by which of them are
/// still there and what customs refused them, which a delete or a refusal read of another of them changes. False,
/// with nothing written, where the declaration found stands under another LRN, which `lrn` then names.
bool workStatusOut(QString& lrn, const QString& mrn, const QString& guid) {
    // Read and written under the declaration's lock, under which the processors store each message and its status:
    // a message stored meanwhile is either read here or moves the status that this writes.
    Transaction transaction(db());
    const QString& source = transit().declarations;
    if (const Table* header = headerOf(source); header && !lrn.trimmed().isEmpty()) {
        const DeclaredColumn* reference = header->findColumn(transit().reference);
        std::vector<RowOf> rows;
        if (reference) {
            for (const Record& row :
                 select(*header).columns({header->uq_id}).where(equals(*reference, lrn.trimmed())).rows(db()))
                rows.push_back({header, row[header->uq_id]});
        }
        lockRowsInOrder(db(), rows);
    }
    const Concerned declaration = concerned(transit(), source, guid, lrn, mrn);
    if (declaration.found != Found::Document)
        return true;
    const Record& document = declaration.document;
    const QString ownLrn = document.value(transit().reference).text().trimmed();
    if (ownLrn != lrn.trimmed()) {
        lrn = ownLrn;
        return false;
    }
    const QString ownMrn = document.value("movrefnum").text().trimmed();
    OwnMessages own(document.value("cguid").text().trimmed());
    QString status;
    if (!ownMrn.isEmpty())
        status = foldNewestFirst(status, equals(g2bmsg.movrefnum, ownMrn), own);
    if (!ownLrn.isEmpty())
        status = foldNewestFirst(status, equals(g2bmsg.locrefnum, ownLrn) && isBlank(g2bmsg.movrefnum), own);
    if (status != document.value("custstatcode").text().trimmed())
        write(source, document, "CUSTSTAT", status);
    transaction.commit();
    return true;
}

} // namespace

void setG2bStat(const QString& lrn, const QString& mrn, const QString& guid) {
    // As every read does first: a reply that a refusal or a delete freed counts for the document that it is of now.
    placeFreedReplies();
    // Done again whole where the server ends it so that another holder of the declaration can go on, and once more
    // where the declaration stands under another LRN than the one named, holding the declarations of that one.
    repeatedWhereEnded(db(), [&] {
        QString held = lrn;
        for (int attempt = 0; attempt < 3 && !workStatusOut(held, mrn, guid); ++attempt) {
        }
    });
}

void writeTransitStatus(const Record& status) {
    if (!status.has(g2bmsg.locrefnum) || !status.has(g2bmsg.movrefnum))
        return;
    const auto change = [&](const QString& current) {
        if (status.has("custstatcode"))
            return status.at("custstatcode").text().trimmed();
        const bool reset = status.value("resetstatus", false).as<bool>();
        return calcStat(transit().precedence, reset ? QString() : current, numberOf(status.value("doctype").text()));
    };
    changeStatus(transit(), {}, {}, status[g2bmsg.locrefnum].trimmed(), status[g2bmsg.movrefnum].trimmed(), change);
}

} // namespace vestar
