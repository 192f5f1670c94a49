#include "platform/crypto/xml_signature.h"

#include "platform/diagnostics/error.h"
#include "platform/xml/xml_document.h"

#include <QCryptographicHash>

#include <libxml/c14n.h>

namespace vestar {
namespace {

const QString signatureNamespace = "http://www.w3.org/2000/09/xmldsig#";
const QString exclusiveForm = "http://www.w3.org/2001/10/xml-exc-c14n#";

struct Algorithms {
    QCryptographicHash::Algorithm hash;
    QString digestUri;
    QString signatureUri;
};

Algorithms algorithmsOf(Digest digest) {
    if (digest == Digest::Sha1)
        return {QCryptographicHash::Sha1, signatureNamespace + "sha1", signatureNamespace + "rsa-sha1"};
    return {QCryptographicHash::Sha256, "http://www.w3.org/2001/04/xmlenc#sha256",
            "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"};
}

int isInside(void* element, xmlNode* node, xmlNode* parent) {
    // A namespace node has another layout and no link to its element.
    for (const xmlNode* at = node->type == XML_NAMESPACE_DECL ? parent : node; at; at = at->parent) {
        if (at == element)
            return 1;
    }
    return 0;
}

QByteArray canonicalForm(const XmlElement& element) {
    xmlOutputBuffer* buffer = xmlAllocOutputBuffer(nullptr);
    const int result =
        xmlC14NExecute(element.native()->doc, isInside, element.native(), XML_C14N_EXCLUSIVE_1_0, nullptr, 0, buffer);
    const QByteArray bytes(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buffer)),
                           qsizetype(xmlOutputBufferGetSize(buffer)));
    xmlOutputBufferClose(buffer);
    if (result < 0)
        throw Error(QString("Element %1 ne može se svesti na kanonski oblik.").arg(element.name()));
    return bytes;
}

XmlElement elementWithId(const XmlDocument& document, const QString& id) {
    QList<XmlElement> elements = document.findAll("*");
    elements.removeIf([&](const XmlElement& element) { return element.attribute("Id") != id; });
    if (elements.size() != 1)
        throw Error(QString("Dokument mora imati točno jedan element s oznakom '%1'.").arg(id));
    return elements.first();
}

QString method(const char* name, const QString& algorithm) {
    return QString(R"(<%1 Algorithm="%2"/>)").arg(name, algorithm);
}

QString reference(const XmlDocument& document, const QString& id, const Algorithms& algorithms) {
    const XmlElement element = elementWithId(document, id);
    QString transforms = method("Transform", exclusiveForm);
    if (element == document.root())
        transforms.prepend(method("Transform", signatureNamespace + "enveloped-signature"));
    const QByteArray digest = QCryptographicHash::hash(canonicalForm(element), algorithms.hash);
    return QString(R"(<Reference URI="#%1"><Transforms>%2</Transforms>%3<DigestValue>%4</DigestValue></Reference>)")
        .arg(id.toHtmlEscaped(), transforms, method("DigestMethod", algorithms.digestUri), digest.toBase64());
}

} // namespace

QByteArray signXml(const QByteArray& document, const QStringList& ids, const Identity& signer, Digest digest) {
    const XmlDocument parsed = XmlDocument::fromBytes(document);
    const qsizetype rootEnd = document.lastIndexOf("</" + parsed.root().name().toUtf8());
    if (rootEnd < 0 || ids.isEmpty())
        throw Error("Dokument nema sadržaja koji bi se potpisao.");

    const Algorithms algorithms = algorithmsOf(digest);
    QString references;
    for (const QString& id : ids)
        references += reference(parsed, id, algorithms);
    const QString signedInfo = QString(R"(<SignedInfo xmlns="%1">%2%3%4</SignedInfo>)")
                                   .arg(signatureNamespace, method("CanonicalizationMethod", exclusiveForm),
                                        method("SignatureMethod", algorithms.signatureUri), references);

    // The exclusive form of an element does not depend on what surrounds it.
    const QByteArray canonical = canonicalForm(XmlDocument::fromText(signedInfo).root());
    const QByteArray signature =
        "<Signature xmlns=\"" + signatureNamespace.toUtf8() + "\">" + canonical + "<SignatureValue>" +
        signer.sign(canonical, digest).toBase64() + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
        signer.certificate().toDer().toBase64() + "</X509Certificate></X509Data></KeyInfo></Signature>";
    return QByteArray(document).insert(rootEnd, signature);
}

} // namespace vestar
