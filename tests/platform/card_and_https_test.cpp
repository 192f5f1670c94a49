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

const QByteArray envelope = R"(<e:Doc xmlns:e="urn:e" xmlns:unused="urn:u"><e:Head Id="h">č &amp; ć</e:Head>)"
                            R"(<e:Content Id="c"><mass unit='kg'>12.5</mass><empty/></e:Content></e:Doc>)";

struct Secure : testing::Test {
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

TEST_F(Secure, ARequestIsSentOnceAndOnlyToAVerifiedServer) {
    int served = 0;
    Reply reply{"fault", 500};
    const HttpsServer server(credentials, HttpsServer::Clients::Anyone, [&](auto&) { return ++served, reply; });

    HttpsRequest request = requestTo(server);
    EXPECT_EQ(httpsPost(request).status(), 500);
    reply.manner = Reply::Manner::Drop;
    EXPECT_THAT(errorOf([&] { httpsPost(request); }), Holds("nije uspjela"));
    request.authoritiesFile = Credentials("strangers").authorityFile();
    EXPECT_THAT(errorOf([&] { httpsPost(request); }), Holds("nije uspjela"));
    EXPECT_EQ(served, 2);

    reply.manner = Reply::Manner::Stall;
    request = requestTo(server);
    request.timeLimit = 200ms;
    EXPECT_THAT(errorOf([&] { httpsPost(request); }), Holds("na vrijeme"));
}

TEST(HttpMessage, ABodyCountsOnlyWhenItIsWhole) {
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\nA;x\r\n0123456789\r\n";
    EXPECT_FALSE(HttpMessage::parse(chunked, true));
    EXPECT_EQ(HttpMessage::parse(chunked + "0\r\n\r\n", false)->body, "ab0123456789");
    EXPECT_FALSE(HttpMessage::parse("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc", true));
    EXPECT_THROW(HttpMessage::parse("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", true), Error);
}

} // namespace
} // namespace vestar
