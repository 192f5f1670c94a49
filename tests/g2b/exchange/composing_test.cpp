/*
 * Composes outgoing messages from a small "notices" module and checks their text. composeMessage
 * starts from a list's current row, the module's data component writes the declaration in getData,
 * and an envelope goes round it. The first test changes and deletes the row behind the open list;
 * the second fixes the envelope's exact text and the numbering.
 */
#include "app/screens.h"
#include "framework/component/registry.h"
#include "messages.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

struct Notices : Table {
    Notices() : Table("notices") {}
    Text lrn{this, "lrn", 22};
} const notices;

struct NoticeModel : Model {
    using Model::Model;
    // The text joins the cursor's lrn with an option of the request, so one string shows both
    // which row was read and that the options arrived. The "suffix" option is required.
    Record getData(const DataRequest& request) override {
        return {{"data", declarationText(Envelope::fromRequest(transitApplication, request.options),
                                         (*this)[notices][notices.lrn] + request.options.at("suffix").text())}};
    }
};

struct NoticeFactory : StandardFactory {
    NoticeFactory() : StandardFactory(notices, "Obavijesti", {notices.lrn}) { data().modelledBy<NoticeModel>(); }
};

void installNotices(Registry& registry) {
    registry.addTables({&notices});
    registry.addFactory<NoticeFactory>("notices");
}

TEST(Composing, TheCurrentDocumentIsWrittenAsItIsStored) {
    Office office{{.module = installNotices}};
    // B goes in first, yet A is the current document, since the factory is given lrn to order by.
    insertRow(db(), notices, {{notices.lrn, "B"}});
    insertRow(db(), notices, {{notices.lrn, "A"}, {notices.cguid, "GUID-A"}});
    const Component list = doCompFactory("viewer", "factory", "notices");
    list->links().addExternal("export", {"notices"});
    const MessageChoice choice{transitApplication, "CC015B", "c0015b_", " A ", {{"suffix", "+"}}};

    // The list has already read "A". The message must carry "STORED+", so the row is read anew,
    // and not by its old lrn, which no longer exists.
    updateRows(db(), notices, {{notices.lrn, "STORED"}}, equals(notices.lrn, "A"));
    const OutgoingMessage message = composeMessage(*list, choice);
    EXPECT_EQ(message.docGuid, "GUID-A");
    EXPECT_THAT(message.document, Holds("<ReferenceNumber>STORED+<"));
    // The description is the prefix followed by the reference, with the blanks of " A " trimmed.
    EXPECT_THAT(message.document, Holds("<b2g:Description>c0015b_A<"));

    // The list still shows the row, but composing must fail rather than send what it remembers.
    deleteRows(db(), notices, equals(notices.lrn, "STORED"));
    EXPECT_THAT(errorOf([&] { composeMessage(*list, choice); }), Holds("nije pronađen"));
}

TEST(Composing, TheEnvelopeIsOneLineAndMessagesAreNumberedInTurn) {
    Office office;
    setSetting("g2b.namespace", "urn:x");
    app().config.setValue("g2b.TraderAppId", "APP");
    app().company.ncts.g2bIcrPref = " ZG ";
    // The number is drawn while the body is being written: " ZG " is trimmed and the first message
    // gets ZG1, so the next call gives ZG2.
    const auto message = [](XmlWriter& xml) { xml.addTag("m", getNewIcr()); };

    EXPECT_EQ(
        genG2bMsg({importApplication, "CC415A", "ID", "a&b"}, message),
        R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?><b2g:B2GDocument xmlns:b2g="urn:x/b2g/v1.0.0#" )"
        R"(xmlns:ns2="http://www.w3.org/2000/09/xmldsig#" xmlns:ns3="b2g"><b2g:RequestHeader Id="RequestHeaderId">)"
        R"(<b2g:AppId>NAIA.HR</b2g:AppId><b2g:TraderId>47182059363</b2g:TraderId><b2g:TraderAppId>APP)"
        R"(</b2g:TraderAppId><b2g:TraderMsgId>ID</b2g:TraderMsgId></b2g:RequestHeader><b2g:Content Id="ContentId">)"
        R"(<b2g:DocType>CC415A-MSG.HRAIS</b2g:DocType><b2g:MimeType>application/xml</b2g:MimeType>)"
        R"(<b2g:Description>a&amp;b</b2g:Description><b2g:Data encoding="EMBEDDED"><m>ZG1</m></b2g:Data>)"
        R"(</b2g:Content></b2g:B2GDocument>)");
    EXPECT_EQ(getNewIcr(), "ZG2");
}

} // namespace
} // namespace vestar
