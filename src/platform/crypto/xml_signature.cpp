/*
 * Makes and checks XML signatures over elements picked by their Id. signXml() digests the
 * canonical form of each element into a SignedInfo, signs the canonical form of that, and inserts
 * the finished Signature as text into the original bytes. verifyXml() goes the other way: it
 * recomputes the digests, checks that the wanted ids are covered, and then has OpenSSL check the
 * signature value over SignedInfo. Both rely on canonicalForm() giving the same bytes for the same
 * content, and on elementWithId() finding one element and no more.
 */
#include "platform/crypto/xml_signature.h"

#include "platform/crypto/openssl_library.h"
#include "platform/crypto/openssl_support.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_library.h"
#include "platform/xml/xml_writer.h"

#include <QCryptographicHash>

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

// One matching URI is enough. Callers look up a digest or a signature method and leave the other
// argument empty, which equals none of the URIs here.
std::optional<Algorithms> algorithmsByUri(const QString& digestUri, const QString& signatureUri) {
    for (const Digest digest : {Digest::Sha1, Digest::Sha256}) {
        const Algorithms algorithms = algorithmsOf(digest);
        if (algorithms.digestUri == digestUri || algorithms.signatureUri == signatureUri)
            return algorithms;
    }
    return std::nullopt;
}

/// The subtree of `element`, less that of `left out` (an enveloped signature).
struct NodeSet {
    const xmlNode* element;
    // Null leaves nothing out, since the walk in isInside() ends before it could compare a null
    // node.
    const xmlNode* leftOut = nullptr;
};

// Called by libxml2 to ask whether a node belongs to the output. It climbs towards the document,
// and whichever of the two elements it meets first decides: a node within the signature meets
// `leftOut` before the root that contains it, and is dropped. A node outside both runs out of
// parents and is dropped too.
int isInside(void* set, xmlNode* node, xmlNode* parent) {
    const auto* nodes = static_cast<const NodeSet*>(set);
    // A namespace node has another layout and no link to its element.
    for (const xmlNode* at = node->type == XML_NAMESPACE_DECL ? parent : node; at; at = at->parent) {
        if (at == nodes->leftOut)
            return 0;
        if (at == nodes->element)
            return 1;
    }
    return 0;
}

QByteArray canonicalForm(const XmlElement& element, const XmlElement& leftOut = {}) {
    NodeSet nodes{element.native(), leftOut.native()};
    xmlOutputBuffer* buffer = xmlFunctions().xmlAllocOutputBuffer(nullptr);
    // The null list means that no namespace prefix is treated inclusively, and the 0 drops
    // comments. Signing and checking must use the same settings, or their digests differ.
    const int result = xmlFunctions().xmlC14NExecute(element.native()->doc, isInside, &nodes, XML_C14N_EXCLUSIVE_1_0,
                                                     nullptr, 0, buffer);
    // Copied before the buffer is closed, which frees its content. The result is looked at after
    // that, so that a failure releases the buffer as well.
    const QByteArray bytes(reinterpret_cast<const char*>(xmlFunctions().xmlOutputBufferGetContent(buffer)),
                           qsizetype(xmlFunctions().xmlOutputBufferGetSize(buffer)));
    xmlFunctions().xmlOutputBufferClose(buffer);
    if (result < 0)
        throw Error(QString("Element %1 ne može se svesti na kanonski oblik.").arg(element.name()));
    return bytes;
}

XmlElement elementWithId(const XmlDocument& document, const QString& id) {
    QList<XmlElement> elements = document.findAll("*");
    elements.removeIf([&](const XmlElement& element) { return element.attribute("Id") != id; });
    // With two elements of the same Id it would be open which of them a digest speaks for, so
    // duplicates are refused like a missing one.
    if (elements.size() != 1)
        throw Error(QString("Dokument mora imati točno jedan element s oznakom '%1'.").arg(id));
    return elements.first();
}

void method(XmlWriter& xml, const char* name, const QString& algorithm) {
    xml.addSelfClosingTag(name, {{"Algorithm", algorithm}});
}

void reference(XmlWriter& xml, const XmlDocument& document, const QString& id, const Algorithms& algorithms) {
    const XmlElement element = elementWithId(document, id);
    const QByteArray digest = QCryptographicHash::hash(canonicalForm(element), algorithms.hash);
    xml.group("Reference", {{"URI", "#" + id}}, [&] {
        xml.group("Transforms", [&] {
            // The signature will stand inside the root, so a digest of the root has to exclude it.
            // Here the document has no new signature yet and the digest is taken of the whole
            // element; the transform tells the recipient to take the signature out first.
            if (element == document.root())
                method(xml, "Transform", signatureNamespace + "enveloped-signature");
            // Has to come last, as verifyXml() insists on it.
            method(xml, "Transform", exclusiveForm);
        });
        method(xml, "DigestMethod", algorithms.digestUri);
        xml.addTag("DigestValue", QString::fromLatin1(digest.toBase64()));
    });
}

} // namespace

QByteArray signXml(const QByteArray& document, const QStringList& ids, const Identity& signer, Digest digest) {
    const XmlDocument parsed = XmlDocument::fromBytes(document);
    // The place where the signature goes in. In <a><b/></a> it is 7; a root written as <a/> has no
    // closing tag, gives -1 and is refused.
    const qsizetype rootEnd = document.lastIndexOf("</" + parsed.root().name().toUtf8());
    if (rootEnd < 0 || ids.isEmpty())
        throw Error("Dokument nema sadržaja koji bi se potpisao.");

    const Algorithms algorithms = algorithmsOf(digest);
    XmlWriter signedInfo;
    // The namespace is declared here as well as on Signature, so that this text, parsed alone
    // below, gives the same element as it will inside the signature.
    signedInfo.group("SignedInfo", {{"xmlns", signatureNamespace}}, [&] {
        method(signedInfo, "CanonicalizationMethod", exclusiveForm);
        method(signedInfo, "SignatureMethod", algorithms.signatureUri);
        for (const QString& id : ids)
            reference(signedInfo, parsed, id, algorithms);
    });

    // The exclusive form of an element does not depend on what surrounds it.
    const QByteArray canonical = canonicalForm(XmlDocument::fromText(signedInfo.text()).root());
    XmlWriter signature;
    signature.group("Signature", {{"xmlns", signatureNamespace}}, [&] {
        // Inserted raw, so that the bytes just signed stand in the document without being
        // formatted again.
        signature.addRaw(QString::fromUtf8(canonical));
        signature.addTag("SignatureValue", QString::fromLatin1(signer.sign(canonical, digest).toBase64()));
        signature.group("KeyInfo", [&] {
            signature.group("X509Data", [&] {
                signature.addTag("X509Certificate", QString::fromLatin1(signer.certificate().toDer().toBase64()));
            });
        });
    });
    // `rootEnd` was measured in these same bytes, so nothing may be inserted or re-encoded in
    // between.
    return QByteArray(document).insert(rootEnd, signature.toUtf8());
}

// The order of the checks decides what the error says: a changed element is reported by its id,
// before the signature value is tried. Matching digests prove nothing by themselves until the
// signature over SignedInfo holds as well.
void verifyXml(const QByteArray& document, const QStringList& ids, const Certificate& signer) {
    const XmlDocument parsed = XmlDocument::fromBytes(document, "Potpisani dokument");
    const XmlElement signature = parsed.root().child("Signature");
    if (!signature || signature.namespaceUri() != signatureNamespace)
        throw Error("Dokument nije potpisan.");
    const auto refuse = [](const QString& why) { return Error("Potpis dokumenta nije ispravan: " + why); };

    const XmlElement signedInfo = signature.child("SignedInfo");
    if (signedInfo.child("CanonicalizationMethod").attribute("Algorithm") != exclusiveForm)
        throw refuse("nepoznat kanonski oblik.");
    const std::optional<Algorithms> algorithms =
        algorithmsByUri({}, signedInfo.child("SignatureMethod").attribute("Algorithm"));
    if (!algorithms)
        throw refuse("nepoznat postupak potpisa.");

    QStringList covered;
    for (const XmlElement& reference : signedInfo.children("Reference")) {
        const QString uri = reference.attribute("URI");
        if (!uri.startsWith('#'))
            throw refuse(QString("potpisani dio '%1' nije u dokumentu.").arg(uri));
        QStringList transforms;
        for (const XmlElement& transform : reference.children("Transforms/Transform"))
            transforms << transform.attribute("Algorithm");
        // Leaves two lists: the exclusive form alone, or the enveloped transform followed by it.
        // The enveloped one alone fails because it is not the exclusive form, and the exclusive
        // form twice fails because 2 is more than 1.
        if (transforms.isEmpty() || transforms.last() != exclusiveForm ||
            transforms.size() > (transforms.contains(signatureNamespace + "enveloped-signature") ? 2 : 1))
            throw refuse(QString("nepoznata preobrazba dijela '%1'.").arg(uri.mid(1)));

        const XmlElement element = elementWithId(parsed, uri.mid(1));
        // Looked up for each reference, since its digest method may differ from the hash of the
        // signature method.
        const std::optional<Algorithms> digest =
            algorithmsByUri(reference.child("DigestMethod").attribute("Algorithm"), {});
        if (!digest)
            throw refuse(QString("nepoznat sažetak dijela '%1'.").arg(uri.mid(1)));
        // After the check above, two transforms can only mean the enveloped one and then the
        // exclusive form.
        const bool enveloped = transforms.size() == 2;
        const QByteArray computed =
            QCryptographicHash::hash(canonicalForm(element, enveloped ? signature : XmlElement()), digest->hash);
        if (computed != QByteArray::fromBase64(reference.text("DigestValue").toLatin1()))
            throw refuse(QString("dio '%1' promijenjen je nakon potpisivanja.").arg(uri.mid(1)));
        covered << uri.mid(1);
    }
    // References beyond the wanted ids do no harm, but their digests have been checked too.
    for (const QString& id : ids) {
        if (!covered.contains(id))
            throw refuse(QString("dio '%1' nije potpisan.").arg(id));
    }

    const QByteArray der = signer.toDer();
    // d2i_X509() moves the pointer it is given past what it has read, so it gets a variable of its
    // own.
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const OpensslFunctions& ssl = openssl();
    const auto certificate = owned(ssl.d2i_X509(nullptr, &bytes, der.size()), ssl.X509_free);
    // The key is a reference of its own and is freed apart from the certificate. An unreadable
    // certificate gives a null key, so one test covers both failures.
    const auto key = owned(certificate ? ssl.X509_get_pubkey(certificate.get()) : nullptr, ssl.EVP_PKEY_free);
    if (!key)
        throw opensslError("Certifikat potpisnika ne može se pročitati.");
    const QByteArray value = QByteArray::fromBase64(signature.text("SignatureValue").toLatin1());
    const QByteArray canonical = canonicalForm(signedInfo);
    const auto context = owned(ssl.EVP_MD_CTX_new(), ssl.EVP_MD_CTX_free);
    const EVP_MD* method = algorithms->hash == QCryptographicHash::Sha1 ? ssl.EVP_sha1() : ssl.EVP_sha256();
    // Compared with 1 because OpenSSL may report an error with a negative number, which would
    // count as true.
    const bool holds =
        context && ssl.EVP_DigestVerifyInit(context.get(), nullptr, method, nullptr, key.get()) == 1 &&
        ssl.EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(value.constData()),
                             size_t(value.size()), reinterpret_cast<const unsigned char*>(canonical.constData()),
                             size_t(canonical.size())) == 1;
    // A wrong value leaves its reason in the queue, which belongs to nobody else.
    ssl.ERR_clear_error();
    if (!holds)
        throw refuse("vrijednost potpisa ne odgovara certifikatu potpisnika.");
}

} // namespace vestar
