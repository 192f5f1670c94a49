#include "sandbox/customs/intrastat.h"

#include "sandbox/customs/documents.h"

#include <QRegularExpression>

namespace vestar::sandbox {
namespace {

XmlElement headerOf(const Submission& form) {
    return form.message.child("Envelope/Header");
}

/// The form's reporting unit, period and type, by which the office finds its declaration.
void reportingData(XmlWriter& xml, const Submission& form) {
    const XmlElement header = headerOf(form);
    xml.addTag("FlowOfGoods", header.text("FlowOfGoods"));
    xml.group("PSI", [&] {
        xml.group("ct:PSIId", [&] {
            xml.addTag("ct:PSICountryCode", header.text("PSI/PSIId/PSICountryCode"));
            xml.addTag("ct:PSININumber", header.text("PSI/PSIId/PSININumber"));
        });
    });
    xml.addTag("ReferencePeriod", header.text("ReferencePeriod"));
    xml.addTag("ReportType", header.text("ReportType"));
}

QStringList itemsWithoutCommodity(const Submission& form) {
    QStringList numbers;
    for (const XmlElement& item : form.message.children("Envelope/Declaration/Item")) {
        if (item.text("CN8Code").isEmpty())
            numbers << item.text("ItemNr");
    }
    return numbers;
}

} // namespace

bool isWellFormedIntrastat(const Submission& form) {
    static const QRegularExpression period(R"(^\d{4}-\d{2}$)");
    return period.match(headerOf(form).text("ReferencePeriod")).hasMatch();
}

bool isRefusedIntrastat(const Submission& form) {
    return isWellFormedIntrastat(form) && !itemsWithoutCommodity(form).isEmpty();
}

bool isRegisteredIntrastat(const Submission& form) {
    return isWellFormedIntrastat(form) && itemsWithoutCommodity(form).isEmpty();
}

void intrastatRegistration(XmlWriter& xml, const Submission& form) {
    reportingData(xml, form);
    // Each form that customs takes is registered anew.
    xml.addTag("RegistrationNumber", mrnFor(form.traderMsgId));
    xml.addTag("StatusCode", "ZAPRIMLJEN");
    xml.addTag("StatusMessage", "Obrazac je zaprimljen i evidentiran.");
}

void intrastatRejection(XmlWriter& xml, const Submission& form) {
    xml.group("ErrorHeader", [&] { reportingData(xml, form); });
    xml.group("ErrorList", [&] {
        for (const QString& number : itemsWithoutCommodity(form)) {
            xml.group("Error", [&] {
                xml.addTag("ErrorCode", "K010");
                xml.addTag("Description", "Nije upisana šifra robe.");
                xml.addTag("ElementRefName", "CN8Code");
                xml.addTag("ItemNrRef", number);
            });
        }
    });
}

void intrastatXmlError(XmlWriter& xml, const Submission& form) {
    xml.group("B2GDocumentInfo", [&] {
        xml.group("RequestHeader", [&] {
            xml.addTag("AppId", form.appId).addTag("TraderId", form.traderId);
            xml.addTag("TraderMsgId", form.traderMsgId).addTag("DocUuid", form.docUuid);
        });
    });
    xml.group("XmlError", [&] {
        xml.addTag("ErrorReason", QString("Vrijednost \"%1\" nije valjana za element ReferencePeriod.")
                                      .arg(headerOf(form).text("ReferencePeriod")));
    });
}

} // namespace vestar::sandbox
