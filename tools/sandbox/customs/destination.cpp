/*
 * Writes the two answers of the office of destination by copying chosen elements from what the
 * service already holds. The goods come from the movement's declaration or the sample, while the
 * trader and office at the destination come from the message being answered. repeatChildren()
 * picks elements by name and repeat() copies each with its content under new prefixes.
 */
#include "sandbox/customs/destination.h"

#include "platform/environment/clock.h"
#include "platform/environment/resources.h"

namespace vestar::sandbox {
namespace {

/// Whatever its prefixes were, the element gets this one, and all inside it "ct".
void repeat(XmlWriter& xml, const XmlElement& element, const QString& prefix = {}) {
    // Only names and text are carried over, not attributes. The prefix is blank for the outermost
    // element, which then falls into the default namespace of the answer.
    const QList<XmlElement> children = element.children();
    if (children.isEmpty()) {
        xml.addTag(prefix + element.localName(), element.text());
        return;
    }
    xml.group(prefix + element.localName(), [&] {
        for (const XmlElement& child : children)
            repeat(xml, child, "ct:");
    });
}

// The output follows the order of `names`, not that of the source. A name that is absent writes
// nothing, and one that occurs several times is written as often.
void repeatChildren(XmlWriter& xml, const XmlElement& parent, const QStringList& names) {
    for (const QString& name : names) {
        for (const XmlElement& child : parent.children(name))
            repeat(xml, child);
    }
}

// The element is used after the temporary XmlDocument is gone, so it must keep its content alive
// by itself.
XmlElement goodsOf(const Submission& arrival) {
    if (arrival.declaration)
        return arrival.declaration;
    return XmlDocument::fromFile(resourcePath("sample/messages/CC043A.xml")).find("CC043A");
}

} // namespace

void unloadingPermission(XmlWriter& xml, const Submission& arrival) {
    const XmlElement declared = goodsOf(arrival);
    xml.group("BusinessHeader", [&] {
        // The MRN is taken from the arrival, so the answer names the right movement even when its
        // goods are those of the sample.
        xml.addTag("DocumentReferenceNumber", arrival.mrn).addTag("AcceptanceDate", today());
        repeatChildren(xml, declared.child("BusinessHeader"),
                       {"TypeOfDeclaration", "CountryOfDestinationCode", "CountryOfDispatchExportCode",
                        "IdentityOfMeansOfTransportAtDepartureExpTrans", "NationalityOfMeansOfTransportAtDeparture",
                        "ContainerisedIndicator", "TotalNumberOfItems", "TotalNumberOfPackages", "TotalGrossMass"});
    });
    repeatChildren(xml, declared, {"PrincipalTrader", "ConsignorTrader", "ConsigneeTrader", "DepartureCustomsOffice"});
    repeatChildren(xml, arrival.message, {"DestinationTrader", "PresentationOfficeCustomsOffice"});
    repeatChildren(xml, declared, {"SealsInfo"});
    for (const XmlElement& item : declared.children("GoodsItem")) {
        xml.group("GoodsItem", [&] {
            repeatChildren(xml, item,
                           {"ItemNumber", "CommodityCode", "TypeOfDeclaration", "GoodsDescription", "GrossMass",
                            "NetMass", "ProducedDocumentsCertificates", "ConsignorTrader", "ConsigneeTrader",
                            "Containers", "Packages"});
        });
    }
}

void releaseAtDestination(XmlWriter& xml, const Submission& remarks) {
    xml.group("BusinessHeader",
              [&] { xml.addTag("GoodsReleaseDate", today()).addTag("DocumentReferenceNumber", remarks.mrn); });
    repeatChildren(xml, remarks.message, {"DestinationTrader", "PresentationOfficeCustomsOffice"});
}

} // namespace vestar::sandbox
