#include "sandbox/einvoice/einvoice_service.h"

#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"

#include <QJsonDocument>

namespace vestar::sandbox {
namespace {

Reply json(const QJsonObject& object) {
    return {QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

} // namespace

EInvoiceService::EInvoiceService(const Credentials& credentials)
    : m_credentials(credentials), m_server(credentials, HttpsServer::Clients::Anyone,
                                           [this](const HttpMessage& request) { return serve(request); }) {}

void EInvoiceService::writeSettings() const {
    setSetting("einvoice.host", "localhost");
    setSetting("einvoice.testhost", "127.0.0.1");
    setSetting("einvoice.port", QString::number(m_server.port()));
    setSetting("einvoice.authorities", m_credentials.authorityFile());
}

Reply EInvoiceService::serve(const HttpMessage& message) {
    const QByteArray path = message.startLine.split(' ').value(1);
    const QJsonObject fields = QJsonDocument::fromJson(message.body).object();
    received.append({path, fields});
    if (arriving)
        arriving(path);
    if (nextReply)
        return *std::exchange(nextReply, {});
    if (std::exchange(refuse, false))
        return {R"({"Message":"Servis trenutno nije dostupan"})", 500};
    if (!user.isEmpty() &&
        (fields.value("Username").toString() != user || fields.value("Password").toString() != password))
        return {R"({"Message":"Neispravan korisnik ili lozinka"})", 401};

    if (path == "/eracun/slanje") {
        if (!fields.value("File").toString().contains("<OutgoingInvoicesData"))
            return {R"({"Message":"Dokument nije eRačun"})", 400};
        if (std::exchange(lose, false))
            return {{}, 200, Reply::Manner::Drop};
        const QByteArray document = fields.value("File").toString().toUtf8();
        documents << document;
        const XmlElement envelope = XmlDocument::fromBytes(document).root();
        const XmlElement invoice = envelope.find("Invoice");
        const int id = ++m_lastId;
        m_suppliers[id] = envelope.text("Header/SupplierID");
        m_statuses[id] = sentStatus;
        m_invoices[id] = {{"InvoiceNumber", invoice.text("ID").trimmed()},
                          {"IssueDate", invoice.text("IssueDate").trimmed()},
                          {"PayableAmount", invoice.find("LegalMonetaryTotal").text("PayableAmount").trimmed()}};
        if (afterKeeping)
            return *std::exchange(afterKeeping, {});
        return json({{"ElectronicId", id}, {"StatusId", sentStatus}});
    }
    if (path == "/eracun/status-po-broju") {
        for (auto kept = m_invoices.cbegin(); kept != m_invoices.cend(); ++kept) {
            if (kept->value("InvoiceNumber") == fields.value("InvoiceNumber").toString().trimmed() &&
                kept->value("IssueDate") == fields.value("IssueDate").toString() &&
                m_suppliers.value(kept.key()) == fields.value("SupplierID").toString()) {
                QJsonObject answer = *kept;
                answer.insert("ElectronicId", kept.key());
                answer.insert("StatusId", m_statuses.value(kept.key()));
                return json(answer);
            }
        }
        return {R"({"Message":"Nepoznat eRačun"})", 404};
    }
    if (path == "/eracun/status") {
        const int id = fields.value("ElectronicId").toString().toInt();
        if (!m_statuses.contains(id))
            return {R"({"Message":"Nepoznat eRačun"})", 404};
        return json({{"ElectronicId", id}, {"StatusId", m_statuses.value(id)}});
    }
    return {"Nepoznata adresa", 404};
}

} // namespace vestar::sandbox
