/*
 * Makes the certificates and keys that the sandbox works with, by running openssl, softhsm2-util
 * and pkcs11-tool in one folder. The constructor provides an authority, which then signs the
 * server's identity, the signing files and the two certificates on a software card. What is
 * already in the folder is used again, so the slow steps run once per folder.
 */
#include "sandbox/credentials.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QDir>
#include <QProcess>

namespace vestar::sandbox {
namespace {

const char* const softHsmLibrary = "/usr/lib/softhsm/libsofthsm2.so";

// Waits for the program and throws with its output if it does not start, runs past Qt's default
// time limit, crashes or returns a code other than 0. The channels are merged so that the error
// text is part of that output.
void run(const QString& folder, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(QString("%1: %2").arg(program, QString::fromUtf8(process.readAll())));
}

/// Makes <stem>.key and <stem>.pem.
void makeCertificate(const QString& folder, const QString& stem, const QString& name, const QStringList& options) {
    // The key is written without a passphrase, since the later programs read it unattended. File
    // names are relative to the folder that run sets.
    run(folder, "openssl",
        QStringList{"req", "-x509", "-noenc", "-utf8", "-days", "3650", "-keyout", stem + ".key", "-out", stem + ".pem",
                    "-subj", "/C=HR/O=Vestar sandbox/CN=" + name} +
            options);
}

void issue(const QString& folder, const QString& stem, const QString& name, const QString& extension) {
    // Given -CA, openssl signs with the authority's key instead of making a self-signed
    // certificate, so the authority's files must be in the folder already.
    makeCertificate(folder, stem, name,
                    {"-newkey", "rsa:2048", "-CA", "authority.pem", "-CAkey", "authority.key", "-addext",
                     "basicConstraints=CA:FALSE", "-addext", extension});
}

QString bundle(const QString& folder, const QString& stem, const QString& name, const QString& extension) {
    const QString path = folder + '/' + stem + ".p12";
    // The .p12 is made last, so if it is missing the key and the certificate are made again as
    // well.
    if (!QFile::exists(path)) {
        issue(folder, stem, name, extension);
        run(folder, "openssl",
            {"pkcs12", "-export", "-inkey", stem + ".key", "-in", stem + ".pem", "-out", path, "-passout",
             QString("pass:") + Credentials::filePassword});
    }
    return path;
}

// Key and certificate get the same id, by which programs pair them on the card. The card must be
// initialised and useCard called before, as pkcs11-tool inherits the environment.
void putOnCard(const QString& folder, const QString& stem, const QString& id, const QString& usage) {
    issue(folder, stem, "Probni operater (" + stem + ")", "keyUsage=" + usage);
    for (const auto& [type, suffix] : {std::pair{"privkey", ".key"}, {"cert", ".pem"}})
        run(folder, "pkcs11-tool",
            {"--module", softHsmLibrary, "--login", "--pin", Credentials::cardPin, "--write-object", stem + suffix,
             "--type", type, "--id", id, "--label", stem, "--usage-sign", "--usage-decrypt"});
}

} // namespace

// The path is made absolute because the programs run inside the folder, where a relative path
// would point elsewhere.
Credentials::Credentials(const QString& folder) : m_folder(QDir(folder).absolutePath()) {
    makeFolder(m_folder);
    // An existing authority is kept, because certificates issued earlier carry its signature.
    if (!QFile::exists(authorityFile()))
        makeCertificate(m_folder, "authority", "Probni izdavatelj",
                        {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256"});
}

QString Credentials::authorityFile() const {
    return m_folder + "/authority.pem";
}

Identity Credentials::serverIdentity() const {
    // Both names of the local machine are listed, so a client may connect by either and still find
    // it in the certificate.
    return Identity::fromFile(bundle(m_folder, "server", "localhost", "subjectAltName=IP:127.0.0.1,DNS:localhost"),
                              filePassword);
}

QString Credentials::signingFile(const QString& name) const {
    return bundle(m_folder, name, name, "keyUsage=digitalSignature,nonRepudiation");
}

QString Credentials::cardConfigurationFile() const {
    return m_folder + "/softhsm2.conf";
}

QString Credentials::insertCard() const {
    QDir tokens(m_folder + "/tokens");
    writeFile(cardConfigurationFile(), ("directories.tokendir = " + tokens.path() + "\nlog.level = ERROR\n").toUtf8());
    // Must come before the tools below, which find the token folder through this setting.
    useCard();

    // The marker is written after the last step. If a run stops halfway it is missing, and the
    // next call removes the half-made token and starts over.
    if (const QString finished = m_folder + "/card.ready"; !QFile::exists(finished)) {
        tokens.removeRecursively();
        makeFolder(tokens.path());
        run(m_folder, "softhsm2-util",
            {"--init-token", "--free", "--label", "Probna kartica", "--pin", cardPin, "--so-pin", cardPin});
        // The card holds two separate pairs, one for signing in and key encipherment and one for
        // signatures with nonRepudiation.
        putOnCard(m_folder, "prijava", "01", "digitalSignature,keyEncipherment");
        putOnCard(m_folder, "potpis", "02", "nonRepudiation");
        writeFile(finished, {});
    }
    return softHsmLibrary;
}

// Changes the environment of the whole process and of programs started later. SoftHSM reads the
// variable when its library is initialised, so the call has to come before that.
void Credentials::useCard() const {
    qputenv("SOFTHSM2_CONF", QFile::encodeName(cardConfigurationFile()));
}

} // namespace vestar::sandbox
