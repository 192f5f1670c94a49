#include "sandbox/signature_check.h"

#include "platform/xml/xml_document.h"

#include <QProcess>

namespace vestar::sandbox {

bool hasValidSignature(const QByteArray& document, const QStringList& signedElements, const Credentials& credentials) {
    const XmlDocument parsed = XmlDocument::fromBytes(document);
    QStringList references;
    for (const XmlElement& reference : parsed.findAll("SignedInfo/Reference"))
        references << reference.attribute("URI");

    QStringList arguments{"--verify",
                          "--trusted-pem",
                          credentials.authorityFile(),
                          "--enabled-key-data",
                          "x509",
                          "--enabled-reference-uris",
                          "same-doc"};
    for (const QString& name : signedElements) {
        if (!references.contains('#' + parsed.find(name).attribute("Id")))
            return false;
        arguments << "--id-attr:Id" << name;
    }

    QProcess verifier;
    verifier.start("xmlsec1", arguments << "-");
    verifier.write(document);
    verifier.closeWriteChannel();
    return verifier.waitForFinished() && verifier.exitStatus() == QProcess::NormalExit && verifier.exitCode() == 0;
}

} // namespace vestar::sandbox
