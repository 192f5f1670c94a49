#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/einvoice/client.h"
#include "invoicing/einvoice/document.h"
#include "invoicing/einvoice/tables.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/sending.h"
#include "invoicing/invoices/tables.h"
#include "master/office/tables.h"
#include "platform/crypto/sealed.h"
#include "platform/diagnostics/error_log.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/net/https.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"
#include "platform/values/guid.h"
#include "platform/xml/xml_document.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vestar {
namespace {

using namespace std::chrono_literals;

/// The firm's account, in its test environment or in production as the firm says.
EInvoiceClient preparedClient() {
    const CompanyContext& firm = app().company;
    EInvoiceClient client;
    client.usr = firm.einvusr.trimmed();
    client.pwd = unseal(firm.row[company.einvpwd]).trimmed();
    client.testmode = firm.einvtestmode;
    notify(client.testmode ? "Zahtjev se šalje na test server" : "Zahtjev se šalje na produkcijski server", 1s);
    if (client.testmode)
        client.url = eInvoiceServiceAddress(true);
    return client;
}

/// Only the operator may say that the service never got the document, which then goes again as it first went.
/// `other` is what the service holds under the invoice's number, when that is another invoice.
bool resendConfirmed(const QString& number, const QDateTime& left, const QString& other) {
    const Question question{
        .text =
            QString("eRačun %1 poslan je %2, ali odgovor servisa nije spremljen. Servis kaže da taj račun nije "
                    "zaprimio.%3\n\nPoslati mu isti dokument još jednom?")
                .arg(number, displayMoment(left), other.isEmpty() ? QString() : "\nPod tim brojem ima " + other + "."),
        .title = "eRačun",
        .buttons = {" Ne ", " Da "},
        .icon = Question::Icon::Warning,
        .defaultButton = 0};
    return prompts().ask(question) == 1;
}

/// "30" for the number 30.
QString plainText(const QJsonValue& value) {
    return value.isUndefined() || value.isNull() ? QString() : value.toVariant().toString().trimmed();
}

/// The e-invoice of the invoice with these lines, with the PDF of a print made for it; also left in
/// "einvoice_test.xml" and "einvoice_test1.xml".
QByteArray writtenEInvoice(const Record& head, const QList<Record>& lines) {
    const QByteArray document = eInvoiceDocument(head, lines, invoicePdf(head));
    for (const QString& copy : {QString("einvoice_test.xml"), QString("einvoice_test1.xml")})
        writeFile(copy, document);
    return document;
}

/// The service's answer, which has a status. Throws Error when it has none.
QJsonObject readAnswer(const EInvoiceExchange& exchange) {
    const QJsonDocument answer = QJsonDocument::fromJson(exchange.respdata);
    if (!answer.isObject() || plainText(answer.object().value("StatusId")).isEmpty())
        throw Error("Odgovor servisa eRačuna nije čitljiv ili nema statusa.", Error::general,
                    {QString::fromUtf8(exchange.respdata.left(2000))});
    return answer.object();
}

/// What the service says of the invoice that it found, when that is another than `head` of the same number (numbers
/// begin again each year): "drugi račun: od 04.01.2026. na 12.50"; nothing when it is `head`.
QString anotherInvoice(const EInvoiceExchange& found, const Record& head) {
    const QJsonObject answer = readAnswer(found);
    const QDate issued = QDate::fromString(answer.value("IssueDate").toString(), Qt::ISODate);
    const QString amount = QString::number(answer.value("PayableAmount").toVariant().toDouble(), 'f', 2);
    if (answer.value("InvoiceNumber").toString().trimmed() == QString(head[invhead.docrefnum]).trimmed() &&
        issued == QDate(head[invhead.docdate]) && amount == head[invhead.totalforpayamount].toString(2))
        return {};
    QStringList said;
    if (issued.isValid())
        said << "od " + issued.toString("dd.MM.yyyy.");
    if (answer.contains("PayableAmount"))
        said << "na " + amount;
    return said.isEmpty() ? QString("drugi račun") : "drugi račun: " + said.join(' ');
}

/// What the service holds of the invoice: "Račun 1/ZG1/2 poslan je kao eRačun 812. Status eRačuna: 30.", `sent`
/// being "poslan je" or, at a press that sends nothing, "već je poslan".
void tellSent(const Record& head, const QString& sent = "već je poslan") {
    notify(QString("Račun %1 %2 kao eRačun %3. Status eRačuna: %4.")
               .arg(QString(head[invhead.docrefnum]).trimmed(), sent, QString(head[invhead.einvoiceid]).trimmed(),
                    QString(head[invhead.einvstat]).trimmed()));
}

/// What a question to the service read of an e-invoice that left before: "Servis eRačuna za račun 4/ZG1/3 (eRačun
/// 812) javlja status 30. Ništa nije poslano."
void tellRead(const Record& head) {
    notify(QString("Servis eRačuna za račun %1 (eRačun %2) javlja status %3. Ništa nije poslano.")
               .arg(QString(head[invhead.docrefnum]).trimmed(), QString(head[invhead.einvoiceid]).trimmed(),
                    QString(head[invhead.einvstat]).trimmed()));
}

/// The OIB with which the document left (its `SupplierID`): the service keeps it under that one, also after the
/// firm's is corrected. The firm's own when the document names none.
QString supplierOf(const QByteArray& document) {
    const QString supplier = XmlDocument::fromBytes(document).root().text("Header/SupplierID").trimmed();
    return supplier.isEmpty() ? app().company.oib : supplier;
}

} // namespace

QByteArray InvoiceModel::eInvoiceXml() {
    moveInChildren(invhead);
    return writtenEInvoice(cursor(invhead).row(), cursor(invitem).rows());
}

void InvoiceModel::sendEInvoice() {
    Cursor& head = cursor(invhead);
    if (!head.hasRow())
        return;
    if (!isEmpty(head[invhead.einvoiceid])) {
        tellSent(head.row());
        return;
    }
    const QString number = QString(head[invhead.docrefnum]).trimmed();
    // An invoice needs a line to be an e-invoice, and the service would refuse one without.
    if (!select(invitem).where(equals(invitem.pcguid, head[invhead.cguid])).exists(db())) {
        tell(QString("Račun %1 nema stavaka, pa se ne može poslati kao eRačun.").arg(number), Question::Icon::Warning,
             "eRačun");
        return;
    }
    InvoiceSending sending("einvoice", head.row());
    if (sending.claim() == InvoiceSending::Claim::Elsewhere) {
        tell(QString("Račun %1 upravo se šalje kao eRačun s druge radne stanice.").arg(number),
             Question::Icon::Information, "eRačun");
        return;
    }
    const Record& stored = sending.invoice();
    // What leaves is the invoice as it is stored now, not as this model once read it; the model shows that too.
    sending.showIn(head);
    moveInChildren(invhead);
    if (!isEmpty(stored[invhead.einvoiceid])) {
        tellSent(stored);
        return;
    }

    QByteArray document;
    if (sending.mayHaveReached()) {
        // Only the service knows whether the earlier document reached it; a second one would reach the customer too.
        // It is asked for this very invoice: one of last year's may have the same number.
        QString other;
        const QByteArray earlier = sending.earlierRequest();
        if (const auto held =
                preparedClient().findInvoice(supplierOf(earlier), number, QDate(stored[invhead.docdate]))) {
            other = anotherInvoice(*held, stored);
            if (other.isEmpty()) {
                writeEInvoiceStatus(*held, EInvoiceAsked::EarlierSend, &sending);
                return;
            }
        }
        if (!resendConfirmed(number, sending.earlierLeft(), other))
            return;
        document = earlier;
    } else {
        document = writtenEInvoice(stored, sending.lines()).trimmed();
    }
    // As it is now: printing the document's PDF may have locked it.
    const Record unlocked{{invhead.docislocked, select(invhead)
                                                    .columns({invhead.docislocked})
                                                    .where(equals(invhead.uq_id, stored[invhead.uq_id]))
                                                    .value(db())
                                                    .logical()}};
    const Record locked{{invhead.docislocked, true}};
    sending.leaving(document, locked);
    head.acceptValues(locked);
    // The service holds nothing of it, so the invoice is as it was, once that is stored; what the service said is
    // told either way.
    const auto giveBack = [&](const Error& outcome) {
        try {
            sending.notLeft(unlocked);
        } catch (const Error& unstored) {
            logError(unstored);
            throw Error(QString("%1\n%2\nRačun ostaje zaključan; sljedeće slanje najprije pita servis je li ga primio.")
                            .arg(outcome.message(), toldUnstored("To se nije moglo spremiti uz račun", unstored)),
                        outcome.number(), outcome.details());
        }
        head.acceptValues(unlocked);
    };
    EInvoiceExchange exchange;
    try {
        exchange = preparedClient().send(document);
    } catch (const Undelivered& failure) {
        giveBack(failure);
        throw;
    } catch (const EInvoiceRefusal& refusal) {
        giveBack(refusal);
        throw;
    } catch (const Error& error) {
        // The service may hold it, and then the customer gets it: it stays locked until the service says.
        throw Error(QString("eRačun %1 možda je stigao do servisa, a on to nije potvrdio: %2\nRačun ostaje "
                            "zaključan; sljedeće slanje najprije pita servis je li ga primio.")
                        .arg(number, error.message()),
                    error.number(), error.details());
    }
    writeEInvoiceStatus(exchange, EInvoiceAsked::Send, &sending);
}

void InvoiceModel::reloadEInvoice() {
    const Cursor& head = cursor(invhead);
    if (!head.hasRow() || isEmpty(head[invhead.einvoiceid]))
        return;
    writeEInvoiceStatus(preparedClient().getStatusById(QString(head[invhead.einvoiceid]).trimmed(),
                                                       QString(head[invhead.einvstat]).trimmed()),
                        EInvoiceAsked::Status);
}

void InvoiceModel::writeEInvoiceStatus(const EInvoiceExchange& exchange, EInvoiceAsked asked, InvoiceSending* sending) {
    Cursor& head = cursor(invhead);
    const QString invoice = head[invhead.cguid];
    if (select(einvstatus)
            .where(equals(einvstatus.einvmsgguid, exchange.cguid) && equals(einvstatus.invguid, invoice))
            .exists(db()))
        return;
    const QJsonObject answer = readAnswer(exchange);
    const QString status = plainText(answer.value("StatusId"));
    const QString electronicId = plainText(answer.value("ElectronicId"));
    const bool firstAnswer = isEmpty(head[invhead.einvoiceid]);
    const bool storesOnInvoice = !firstAnswer || !electronicId.isEmpty();
    // The status passes the lock, but only the e-invoice's own fields and the lock itself are written.
    Record fields{{invhead.einvstat, status}, {invhead.docislocked, true}};
    if (firstAnswer)
        fields.set(invhead.einvoiceid, electronicId);

    const QString unstored = QString("eRačun %1 je poslan, ali se odgovor servisa nije mogao spremiti uz račun. "
                                     "Ne šaljite ga ponovo; javite broj administratoru.")
                                 .arg(QString(head[invhead.docrefnum]).trimmed());
    const auto keep = [&] {
        insertRow(db(), einvstatus,
                  {{einvstatus.cguid, getGuid()},
                   {einvstatus.einvmsgguid, exchange.cguid},
                   {einvstatus.invguid, invoice},
                   {einvstatus.statuscode, status},
                   {einvstatus.validfrom, now()}});
    };
    bool kept = true;
    try {
        if (storesOnInvoice && sending) {
            kept = sending->answered(fields, keep);
        } else {
            inTransaction(db(), [&] {
                keep();
                if (storesOnInvoice &&
                    updateRows(db(), invhead, fields, equals(invhead.uq_id, head[invhead.uq_id])) == 0)
                    throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
            });
        }
    } catch (const Error& error) {
        if (!firstAnswer)
            throw;
        if (!storesOnInvoice) {
            tell(unstored, Question::Icon::Stop, "eRačun");
            throw;
        }
        // The service has the e-invoice, and says so again when it is asked for it by its number, as the next
        // sending does first, since no answer to this one is stored.
        const QString message =
            QString("Račun %1 poslan je kao eRačun %2. Status eRačuna: %3.\n%4\nNe šaljite ga ponovo: sljedeće slanje "
                    "najprije pita servis za taj eRačun i sprema njegov odgovor.")
                .arg(QString(head[invhead.docrefnum]).trimmed(), electronicId, status,
                     toldUnstored("Odgovor servisa nije se mogao spremiti uz račun", error));
        tell(message, Question::Icon::Stop, "eRačun");
        throw ShownError(Error(message, error.number(), error.details()));
    }
    if (!storesOnInvoice) {
        logError(unstored + " Odgovor nema ElectronicId.");
        tell(unstored, Question::Icon::Stop, "eRačun");
        return;
    }
    if (!kept) {
        // Another workstation's answer came first: the invoice keeps the e-invoice that it shows.
        sending->showIn(head);
        tellSent(head.row());
        return;
    }
    head.acceptValues(fields);
    if (asked == EInvoiceAsked::Status)
        tellRead(head.row());
    else
        tellSent(head.row(), asked == EInvoiceAsked::Send ? "poslan je" : "već je poslan");
}

} // namespace vestar
