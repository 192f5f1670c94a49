/*
 * Signs XML with keys from a card and from a password-protected file, and posts over HTTPS to a
 * server started inside the test. One Credentials object supplies the card, the key files and the
 * authority file, so signer, server and client agree on whom to trust. Signatures made by signXml
 * are judged by hasValidSignature and by verifyXml, and the two verdicts are compared. The card is
 * logged in before its identities are fetched.
 */
#include "platform/crypto/card.h"
#include "platform/crypto/xml_signature.h"
#include "platform/net/https.h"
#include "sandbox/https_server.h"
#include "sandbox/signature_check.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using namespace sandbox;
using namespace std::chrono_literals;

// Canonical XML puts attribute values in double quotes and writes an empty element as a start and
// an end tag, so a digest over these raw bytes would differ from one over the canonical form.
const QByteArray envelope = R"(<e:Doc xmlns:e="urn:e" xmlns:unused="urn:u"><e:Head Id="h">č &amp; ć</e:Head>)"
                            R"(<e:Content Id="c"><mass unit='kg'>12.5</mass><empty/></e:Content></e:Doc>)";

struct Secure : testing::Test {
    // No identity is set here, so a server that demands a client certificate refuses the request
    // until the caller adds one.
    HttpsRequest requestTo(const HttpsServer& server) const {
        return {.url = QString("https://127.0.0.1:%1/service").arg(server.port()),
                .body = "pitanje",
                .authoritiesFile = credentials.authorityFile()};
    }

    Credentials credentials{"credentials"};
};

TEST_F(Secure, TheCardSignsAndLogsInToAServerOnlyAfterTheRightPin) {
    CardReaders readers(credentials.insertCard());
    ASSERT_TRUE(readers.readerSlots().first().hasCard);
    EXPECT_THAT(errorOf([&] { readers.login(0, "9999"); }), Holds("PIN"));
    EXPECT_FALSE(readers.isLoggedIn(0));
    readers.login(0, Credentials::cardPin);

    const Identity signer = readers.identity(0, KeyUsage::NonRepudiation).value();
    EXPECT_THAT(signer.certificate().subjectDisplayName(), Holds("potpis"));
    QByteArray document = signXml(envelope, {"h", "c"}, signer);
    EXPECT_TRUE(hasValidSignature(document, {"Head", "Content"}, credentials));
    // QByteArray::replace changes document in place, so the check of the intact document has to
    // come first.
    EXPECT_FALSE(hasValidSignature(document.replace("12.5", "125"), {"Head", "Content"}, credentials));

    const HttpsServer server(credentials, HttpsServer::Clients::WithCertificate,
                             [](const HttpMessage& request) { return Reply{request.startLine + request.body}; });
    HttpsRequest request = requestTo(server);
    EXPECT_THROW(httpsPost(request), Error);
    request.identity = readers.identity(0, KeyUsage::KeyEncipherment);
    EXPECT_EQ(httpsPost(request).body, "POST /service HTTP/1.1pitanje");
}

TEST_F(Secure, ACertificateFileSignsTheRootAroundItsSignature) {
    const QString file = credentials.signingFile("fiskal");
    EXPECT_THROW(Identity::fromFile(file, "wrong"), Error);
    const Identity signer = Identity::fromFile(file, Credentials::filePassword);

    const QByteArray request = R"(<t:Request xmlns:t="urn:t" Id="r"><t:Sum>1.00</t:Sum></t:Request>)";
    EXPECT_TRUE(hasValidSignature(signXml(request, {"r"}, signer, Digest::Sha1), {"Request"}, credentials));
    EXPECT_THROW(signXml(request, {"other"}, signer), Error);
}

TEST_F(Secure, ASignatureHoldsForTheProgramExactlyWhenItHoldsForXmlsec) {
    const QString file = credentials.signingFile("potpisnik");
    const Identity signer = Identity::fromFile(file, Credentials::filePassword);
    const Identity stranger =
        Identity::fromFile(Credentials("strangers").signingFile("tuđi"), Credentials::filePassword);
    const QByteArray document = signXml(envelope, {"h", "c"}, signer);
    // The tag has 13 characters; the eight after it begin the first digest. Replacing them with
    // eight letters keeps the length and leaves valid Base64, so the digest alone is wrong.
    const QByteArray digest = document.mid(document.indexOf("<DigestValue>") + 13, 8);
    const auto valueOf = [&](const QByteArray& signature) {
        const qsizetype start = signature.indexOf("<SignatureValue>") + 16;
        return signature.mid(start, signature.indexOf("</SignatureValue>") - start);
    };
    // Returns an empty string for an accepted document, so emptiness stands for the verdict when
    // it is compared with hasValidSignature below.
    const auto refusalOf = [&](const QByteArray& signedDocument, const QStringList& ids) {
        try {
            verifyXml(signedDocument, ids, signer.certificate());
            return QString();
        } catch (const Error& error) {
            return error.message();
        }
    };
    // The first match is the Signature element itself, as SignatureValue, which starts alike, lies
    // inside it.
    const qsizetype signatureStart = document.indexOf("<Signature");
    const qsizetype signatureEnd = document.indexOf("</Signature>") + 12;

    const struct {
        const char* change;
        QByteArray document;
        const char* refusal;
    } cases[] = {
        {"none", document, ""},
        {"content", QByteArray(document).replace("12.5", "125"), "promijenjen"},
        {"digest", QByteArray(document).replace(digest, "AAAAAAAA"), "promijenjen"},
        {"value emptied", QByteArray(document).replace(valueOf(document), ""), "vrijednost potpisa"},
        {"signature emptied",
         QByteArray(document).replace(signatureStart, signatureEnd - signatureStart,
                                      R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"/>)"),
         "nije ispravan"},
        {"none at all", envelope, "nije potpisan"},
        {"another key", signXml(envelope, {"h", "c"}, stranger), "vrijednost potpisa"},
        {"another key's value",
         QByteArray(document).replace(valueOf(document), valueOf(signXml(envelope, {"h", "c"}, stranger))),
         "vrijednost potpisa"},
        {"header left out", signXml(envelope, {"c"}, signer), "'h' nije potpisan"},
    };
    for (const auto& [change, signedDocument, refusal] : cases) {
        const QString error = refusalOf(signedDocument, {"h", "c"});
        EXPECT_THAT(error, Holds(refusal)) << change;
        // hasValidSignature is not told which signer is expected, whereas verifyXml is given one
        // certificate. The search for that certificate in Base64 adds the condition, so that a
        // document signed wholly by the stranger counts as refused on both sides.
        EXPECT_EQ(error.isEmpty(), hasValidSignature(signedDocument, {"Head", "Content"}, credentials) &&
                                       signedDocument.contains(signer.certificate().toDer().toBase64()))
            << change;
    }

    const QByteArray request = R"(<t:Request xmlns:t="urn:t" Id="r"><t:Sum>1.00</t:Sum></t:Request>)";
    const QByteArray around = signXml(request, {"r"}, signer, Digest::Sha1);
    EXPECT_EQ(refusalOf(around, {"r"}), "");
    EXPECT_THAT(refusalOf(QByteArray(around).replace("1.00", "2.00"), {"r"}), Holds("promijenjen"));
}

TEST_F(Secure, ARequestIsSentOnceAndOnlyToAVerifiedServer) {
    int served = 0;
    // The handler captures reply by reference, so changing it between posts changes how the
    // running server answers.
    Reply reply{"fault", 500};
    const HttpsServer server(credentials, HttpsServer::Clients::Anyone, [&](auto&) { return ++served, reply; });

    HttpsRequest request = requestTo(server);
    // Whether the server may have taken the request.
    const auto mayHaveArrived = [&] {
        try {
            httpsPost(request);
        } catch (const Undelivered&) {
            // Undelivered alone says that the server cannot have taken the request; another Error,
            // such as a lost reply, leaves that open.
            return false;
        } catch (const Error&) {
        }
        return true;
    };
    EXPECT_EQ(httpsPost(request).status(), 500);
    reply.manner = Reply::Manner::Drop;
    EXPECT_THAT(errorOf([&] { httpsPost(request); }), Holds("nije uspjela"));
    EXPECT_TRUE(mayHaveArrived());
    request.authoritiesFile = Credentials("strangers").authorityFile();
    EXPECT_THAT(errorOf([&] { httpsPost(request); }), Holds("nije uspjela"));
    EXPECT_FALSE(mayHaveArrived());
    // Each call of mayHaveArrived posts again. The 500 reply, the dropped reply and its repeat
    // make 3, and the two posts refused over the strangers' authority never reach the handler. A
    // hidden resend would raise the count.
    EXPECT_EQ(served, 3);

    reply.manner = Reply::Manner::Stall;
    request = requestTo(server);
    request.timeLimit = 200ms;
    EXPECT_THAT(errorOf([&] { httpsPost(request); }), Holds("na vrijeme"));
    EXPECT_TRUE(mayHaveArrived());
}

TEST(HttpMessage, ABodyCountsOnlyWhenItIsWhole) {
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\nA;x\r\n0123456789\r\n";
    EXPECT_FALSE(HttpMessage::parse(chunked, true));
    // Chunk sizes are hexadecimal: 2 bytes, then A for 10 with its extension ;x skipped, then the
    // 0 that ends the body.
    EXPECT_EQ(HttpMessage::parse(chunked + "0\r\n\r\n", false)->body, "ab0123456789");
    EXPECT_FALSE(HttpMessage::parse("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc", true));
    EXPECT_THROW(HttpMessage::parse("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", true), Error);
}

} // namespace
} // namespace vestar
