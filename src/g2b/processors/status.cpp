#include "g2b/processors/status.h"

#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "framework/procedures/data_access.h"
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

/// Not as a task, whose failure would wait for the operator while the message's transaction is open.
void write(const QString& source, const Record& document, const QString& status, const QString& value) {
    const Record key{{"uq_id", document.at("uq_id")}};
    const Component data = dbGetObjByObjId(source, key);
    if (!data->setStatus(StatusParam{status, value, key}.toRecord()))
        throw Error("Poruka carine nije upisana u dokument. " + data->lastError());
}

/// An MRN that finds nothing belongs to someone else's movement, so the LRN is not tried after it.
bool changeStatus(const ApplicationRules& application, const QString& kind, const QString& lrn, const QString& mrn,
                  const StatusChange& change) {
    if (lrn.isEmpty() && mrn.isEmpty())
        return false;
    const QString& source = application.declarationsOf(kind);
    const Record declaration = mrn.isEmpty() ? dbGetDataByFieldValue(source, application.reference, lrn)
                                             : dbGetDataByFieldValue(source, "movrefnum", mrn);
    if (!isFound(declaration))
        return false;
    const QString current = declaration.at("custstatcode").text().trimmed();
    if (const QString next = change(current); next != current)
        write(source, declaration, "CUSTSTAT", next);
    return true;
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

QString foldNewestFirst(QString status, const Sql& condition) {
    const Select messages =
        select(g2bmsg).columns({g2bmsg.uq_id, g2bmsg.doctype}).where(condition).orderByDescending(g2bmsg.uq_id);
    for (const Record& stored : messages.rows(db()))
        status = calcStat(transit().precedence, status, getStatFromMsg(stored));
    return status;
}

} // namespace

QString calcStat(const Precedence& precedence, const QString& current, const QString& arriving) {
    if (arriving.isEmpty())
        return current;
    const auto row = precedence.find(current);
    return row == precedence.end() || row->second.split(' ').contains(arriving) ? arriving : current;
}

bool writeStatus(const ApplicationRules& application, const B2gMessage& message) {
    const QString docType = message.row[g2bmsg.doctype];
    const bool isDecision = !docType.isEmpty() && docType == application.cancellationDecision;
    const bool granted = isDecision && grantsCancellation(message);
    return changeStatus(application, message.kind, message.lrn(), message.mrn(), [&](const QString& current) {
        if (isDecision)
            return granted ? numberOf(docType) : current;
        return calcStat(application.precedence, current, numberOf(docType));
    });
}

bool writeAllocatedNumber(const ApplicationRules& application, const QString& source, const B2gMessage& message) {
    const QString number = message.mrn().isEmpty() ? message.body.text("RegistrationNumber") : message.mrn();
    if (message.lrn().isEmpty() || number.isEmpty())
        return false;
    const Record document = dbGetDataByFieldValue(source, application.reference, message.lrn());
    if (!isFound(document))
        return false;
    // The status has the name of the field that it fills.
    if (document.value(application.allocated).text() != number)
        write(source, document, application.allocated, number);
    return true;
}

void setG2bStat(const QString& lrn, const QString& mrn) {
    QString status;
    if (!mrn.isEmpty())
        status = foldNewestFirst(status, equals(g2bmsg.movrefnum, mrn));
    if (!lrn.isEmpty())
        status = foldNewestFirst(status, equals(g2bmsg.locrefnum, lrn) && isBlank(g2bmsg.movrefnum));
    changeStatus(transit(), {}, lrn, mrn, [&](const QString&) { return status; });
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
    changeStatus(transit(), {}, status[g2bmsg.locrefnum].trimmed(), status[g2bmsg.movrefnum].trimmed(), change);
}

} // namespace vestar
