/*
 * Builds import customs messages from in-memory records and checks the XML that comes out. A
 * fixture holds a declaration head and two goods items, fixes the clock, has each message wrapped
 * in its envelope, runs xmllint over it and parses it back. Small helpers then flatten the parsed
 * elements into one line of text, so that a whole block, with its order and its empty elements, is
 * compared as a single string. The tests share the fixture's records and change them before
 * composing, and each composed message draws the next message number.
 */
#include "import/messages/import_messages.h"

#include "framework/context/app.h"
#include "g2b/writing/envelope.h"
#include "import/declaration/declarations.h"
#include "import/fulfilment/tables.h"
#include "platform/files/files.h"
#include "platform/xml/xml_document.h"
#include "support/test_support.h"

namespace vestar {
namespace {

// Declared ahead because describe() and outline() call each other, one for an element and the
// other for its children. The default path stands here and must not be repeated at the definition.
QString outline(const XmlElement& parent, const QString& path = "*");

/// An element as `Name=text` or `Name(children)`.
QString describe(const XmlElement& element) {
    // An element without child elements shows its text even when that is empty, so an empty
    // `ct:Tin` reads `ct:Tin=`, while an absent one leaves no trace. Attributes are not shown, nor
    // is text that stands beside child elements. The name keeps its prefix, whereas the paths used
    // for lookup go without one: `Content` finds `b2g:Content`.
    return element.name() + (element.child("*") ? '(' + outline(element) + ')' : '=' + element.text());
}

/// The elements on a path, described.
QString outline(const XmlElement& parent, const QString& path) {
    // No match gives an empty string, which the tests use to express that a block is missing.
    QStringList parts;
    for (const XmlElement& element : parent.children(path))
        parts << describe(element);
    return parts.join(' ');
}

/// What a message says after its technical header, but for its goods items.
QString sections(const XmlElement& message) {
    QStringList parts;
    for (const XmlElement& section : message.children()) {
        // The technical header holds the time and a running number, and the goods items are long
        // enough to be compared on their own.
        if (!section.is("TechnicalHeader") && !section.is("GoodsItem"))
            parts << describe(section);
    }
    return parts.join(' ');
}

/// The names of the elements on a path, without what they hold.
QString names(const XmlElement& parent, const QString& path = "*") {
    QStringList parts;
    for (const XmlElement& element : parent.children(path))
        parts << element.name();
    return parts.join(' ');
}

/// A machine-part import of two items, with every list of the message in use.
struct ImportMessages : ImportDeclarations {
    // The time shows up in the messages as 261217 and 0905 in the technical header, and as
    // 20261217 for a cancellation request. The 20261214 expected elsewhere is a different day on
    // purpose of the comparison: it cannot have come from this clock.
    ImportMessages() { setNow({{2026, 12, 17}, {9, 5, 0}}); }

    // Several values are lists in one string, with gaps that must not produce elements. `ZG1234AB
    // / ZG5678CD/` gives two means of transport, without a third for the closing slash, and `S1;
    // ;S2` gives two seals, without one for the blank between them. The `dv07a` flag is set on the
    // head but is written among the values of a goods item.
    Record head = soundHead().merge({
        {aisgdhead.idtrmdest, "ZG1234AB / ZG5678CD/"},
        {aisgdhead.totalgoodsvalue, 10000},
        {aisgdhead.totalgrossmass, 260.5_d},
        {aisgdhead.taxmethpay, "A"},
        {aisgdhead.declrepname, "Ana Horvat"},
        {aisgdhead.sealsnum, 2},
        {aisgdhead.sealsid, "S1; ;S2"},
        {aisgdhead.specmentval, rows(aisgdheadspecmentval, {{{aisgdheadspecmentval.dv07a, true}}})},
    });
    // The first item fills the lists, again with gaps: the blank container between the semicolons
    // and the previous document that has just a type both disappear from the message. A
    // container's type follows its colon, so `MSKU1234565:22G1` gives number and type, and
    // `TGHU7654321` a number alone. The second item carries additional codes and an exporter of
    // its own, whose name needs escaping in XML.
    QList<Record> items{
        soundItem(1).merge({
            {aisgditem.tartxt, "Strojevi za obradu podataka,"},
            {aisgditem.containers, "MSKU1234565:22G1; ;TGHU7654321"},
            {aisgditem.prevadmref, rows(aisgditemprevadmref, {{{aisgditemprevadmref.doctype, "Z"},
                                                               {aisgditemprevadmref.doccode, "N337"},
                                                               {aisgditemprevadmref.docref, "26HR020001000123"}},
                                                              {{aisgditemprevadmref.doctype, "Y"}}})},
            {aisgditem.costs.of("cv010"), 150},
            {aisgditem.costs.cvxt1type, "CV025"},
            {aisgditem.costs.of("cvxt1"), 0},
            {aisgditem.costs.of("pv001"), 12.5_d},
            {aisgditem.calcsu1code, "KGMA"},
            {aisgditem.calcsu1quantity, 60},
            {aisgditem.specmentoth,
             rows(aisgditemspecmentoth, {{{aisgditemspecmentoth.addinfocode, "10200"},
                                          {aisgditemspecmentoth.addinfodate, QDate(2026, 12, 1)}}})},
            {aisgditem.specmentpip, rows(aisgditemspecmentpip, {{{aisgditemspecmentpip.addinfocode, "SP006"},
                                                                 {aisgditemspecmentpip.tin, "HR12345678903"},
                                                                 {aisgditemspecmentpip.city, "Zagreb"}}})},
        }),
        soundItem(2).merge({
            {aisgditem.mrscode, "7000"},
            {aisgditem.euaddcode, "A924"},
            {aisgditem.nataddcode, "N001"},
            {aisgditem.exporter.tin, "HR2222222"},
            {aisgditem.exporter.name, "Gear & Co <HK>"},
            {aisgditem.calcsu2code, "DTN"},
            {aisgditem.calcsu2quantity, 1.5_d},
        }),
    };

    /// The envelope of a scheme as the customs desktop client would get it, checked by xmllint.
    static QString envelope(const QString& scheme, const ImportContent& content) {
        // The description is the same for every scheme, so it also appears unchanged in the
        // envelope of a CC407A.
        const QString document = importEnvelope({{"scheme", scheme},
                                                 {"TraderMsgId", "6F1C2A4E-0B3D-4C5E-8F70-1A2B3C4D5E6F"},
                                                 {"Content_Description", "c0415a_26HRAIS0000000012"}},
                                                content);
        // Each call overwrites message.xml in the working directory. The file stays behind, so a
        // test can query the latest envelope with xmllint afterwards.
        writeFile("message.xml", document.toUtf8());
        // No schema is given, so this checks that the XML is well-formed; the order and content of
        // elements are left to the tests.
        runTool("xmllint", {"--noout", "message.xml"});
        return document;
    }
    // Composes, envelopes and parses anew on each call, which draws another message number. It
    // requires a message inside the envelope, so a scheme that yields just a request header has to
    // go through envelope() instead.
    static XmlElement message(const QString& scheme, const ImportContent& content) {
        return XmlDocument::fromBytes(envelope(scheme, content).toUtf8()).root().required("Content/Data/*");
    }
    // A scheme other than CC415A gets the content of the amendment, so CC415A and CC413A are the
    // two values to pass.
    XmlElement declaration(const QString& scheme = "CC415A") const {
        return message(scheme, [&](XmlWriter& xml) {
            scheme == "CC415A" ? genCc415a(xml, head, items) : genCc413a(xml, head, items);
        });
    }
};

// Pins the whole declaration in stages: first the order of its blocks, then the technical header,
// the remaining header blocks, the first item in full, and of the second item what sets it apart.
TEST_F(ImportMessages, TheDeclarationOfTwoItemsHasEveryElementInItsPlace) {
    const XmlElement cc415a = declaration();
    EXPECT_EQ(names(cc415a), "TechnicalHeader BusinessHeader GoodsSubmitted ImportCustomsOffice ExporterTrader "
                             "ConsigneeTrader DeclarantTrader IdentitiesOfMeansOfTransportAtDestination "
                             "IdentitiesOfMeansOfTransportAtDestination TermsDelivery DataTransaction "
                             "EntryCustomsOffice LocationOfGoods SpecialMentionsGuarantee TotalTaxesCalculation "
                             "DeclarantData Seals GoodsItem GoodsItem");
    // The number 1 holds because this is the first message composed in the test. Composing another
    // one before it would shift the number.
    EXPECT_EQ(outline(cc415a, "TechnicalHeader"),
              "TechnicalHeader(ct:MessageSender=" + app().company.oib +
                  " ct:MessageRecipient=NAIA.HR ct:DateOfPreparation=261217 ct:TimeOfPreparation=0905 "
                  "ct:TestIndicator=1 ct:MessageIdentification=1 ct:MessageType=CC415A)");
    // The strings are joined by single spaces, just as outline() joins elements, so a string may
    // break off in the middle of a block. Only the joined text has balanced brackets.
    const QStringList header{
        "BusinessHeader(ReferenceNumber=26HRAIS0000000012 TypeOfDeclaration_1_1=IM TypeOfDeclaration_1_2=A",
        "TotalNumberOfItems=2 TotalNumberOfPackages=3 CountryOfDispatchExportCode=CN CountryOfDestinationCode=HR",
        "ContainerizedIndicator=0 NationalityOfMeansOfTransportCrossingBorder=PA NatureOfTransactionCode=11",
        "TransportModeAtBorder=1 InlandTransportMode=3 TotalGrossMass=260.500)",
        "GoodsSubmitted(ct:Indicator=1) ImportCustomsOffice(ct:ReferenceNumber=HR030007)",
        "ExporterTrader(ct:AeoIndicator=0 ct:Tin=CN9144030012)",
        "ConsigneeTrader(ct:AeoIndicator=0 ct:Tin=HR12345678903)",
        "DeclarantTrader(ct:AeoIndicator=0 ct:Tin=HR98765432106 ct:RepresentativeCode=2)",
        "IdentitiesOfMeansOfTransportAtDestination(ct:Identity=ZG1234AB)",
        "IdentitiesOfMeansOfTransportAtDestination(ct:Identity=ZG5678CD)",
        "TermsDelivery(ct:IncotermCode=CIF ct:ComplementOfInfo=Rijeka ct:ComplementaryCode=2)",
        "DataTransaction(ct:Currency=EUR ct:TotalAmountInvoiced=10000.00)",
        "EntryCustomsOffice(ct:ReferenceNumber=HR020001) LocationOfGoods(ct:LocationOfGoods=HR030007 Skladište Jankomir)",
        "SpecialMentionsGuarantee(ct:GuaranteeCode=J0000) TotalTaxesCalculation(ct:MethodOfPayment=A)",
        "DeclarantData(ct:Place=Zagreb ct:Date=20261214 ct:DeclarantOrRepresentativeEori=HR98765432106",
        "ct:NameOfDeclarantOrRepresentative=Ana Horvat)",
        "Seals(ct:NumberOfSeals=2 ct:SealsId(ct:SealsIdentity=S1) ct:SealsId(ct:SealsIdentity=S2))",
    };
    EXPECT_EQ(sections(cc415a), header.join(' '));

    // The values stand in the order of their codes, not of their source: CV025, named in the free
    // `cvxt1` slot, falls between CV011 and DV07A. CV011 is not set on the item but comes at 0.00
    // because the delivery terms are CIF. DV07A is written as a plain 0, without decimals. The tax
    // base has four decimals and its unit is translated, so 60 of KGMA becomes 60.0000 with 203.
    const QStringList first{
        "GoodsItem(ct:ItemNumber=1 ct:CountryOfOrigin=CN ct:GrossMass=130.000 ct:Preferential=100",
        "ct:RequestedProcedure=40 ct:PreviousProcedure=00 ct:NetMass=120.000 ct:ValueOfTheItem=5000.00",
        "ct:MethodOfDeterminingTheValue=1 ct:StatisticalValueAmount=5100.00",
        "ct:GoodsDescription(ct:Text=Strojevi za obradu podataka, Prijenosna računala",
        "ct:Packages(ct:KindOfPackages=CT ct:NumberOfPackages=0)",
        "ct:Containers(ct:ContainerNumber=MSKU1234565 ct:ContainerType=22G1)",
        "ct:Containers(ct:ContainerNumber=TGHU7654321))",
        "ct:CodeCommodity(ct:CombinedNomenclature=84713000 ct:TaricCode=00)",
        "ct:PreviousAdministrativeReferences(ct:DocumentType=Z ct:PreviousDocumentType=N337",
        "ct:PreviousDocumentReference=26HR020001000123)",
        "ct:SupplementaryUnits(ct:Quantity=50.000 ct:Code=NAR)",
        "ct:SpecialMentionsParticipantsInProcedure(ct:Code=SP006 ct:Number=HR12345678903 ct:City=Zagreb)",
        "ct:SpecialMentionsValues(ct:ValueCode=CV001 ct:ValueAmount=5100.00)",
        "ct:SpecialMentionsValues(ct:ValueCode=CV010 ct:ValueAmount=150.00)",
        "ct:SpecialMentionsValues(ct:ValueCode=CV011 ct:ValueAmount=0.00)",
        "ct:SpecialMentionsValues(ct:ValueCode=CV025 ct:ValueAmount=0.00)",
        "ct:SpecialMentionsValues(ct:ValueCode=DV07A ct:ValueAmount=0)",
        "ct:SpecialMentionsValues(ct:ValueCode=PV001 ct:ValueAmount=12.50)",
        "ct:SpecialMentionsOther(ct:AdditionalInformationCoded=10200 ct:Date=20261201)",
        "ct:ProducedDocumentsCertificates(ct:DocumentType=N380)",
        "ct:DeclarantTaxesCalculationData(ct:DataForTaxBase=60.0000 ct:UnitOfMeasure=203))",
    };
    // Splitting at `) GoodsItem(` takes away the bracket that closes the first item, so it is put
    // back before comparing.
    EXPECT_EQ(outline(cc415a, "GoodsItem").section(") GoodsItem(", 0, 0) + ')', first.join(' '));
    // The item's exporter is written with its blank address parts as empty elements, unlike a
    // party of the head, which leaves them out. The codes 7000 and A924 come from two separate
    // fields but both become EU additional codes, in that order, and N001 goes to the national
    // ones.
    const QStringList second{
        "ct:ExporterTrader(ct:Name=Gear & Co <HK> ct:StreetAndNumber= ct:PostalCode= ct:City= ct:CountryCode=",
        "ct:AeoIndicator=0 ct:Tin=HR2222222)",
        "ct:GoodsDescription(ct:Text=Prijenosna računala ct:Packages(ct:KindOfPackages=CT ct:NumberOfPackages=0))",
        "ct:CodeCommodity(ct:CombinedNomenclature=84713000 ct:TaricCode=00 ct:EuAdditionalCodes(ct:Code=7000)",
        "ct:EuAdditionalCodes(ct:Code=A924) ct:NationalAdditionalCodes(ct:Code=N001))",
    };
    // The split removes the opening `GoodsItem(` of the second item, and the rest of that item is
    // much like the first, so a substring is enough here.
    EXPECT_THAT(outline(cc415a, "GoodsItem").section(") GoodsItem(", 1).toStdString(),
                testing::HasSubstr(second.join(' ').toStdString()));
    // The tax data closes the last item, which makes the end of the text the place to check the
    // second unit: 1.5 of DTN becomes 1.5000 with 209.
    EXPECT_THAT(outline(cc415a, "GoodsItem").toStdString(),
                testing::EndsWith("ct:DeclarantTaxesCalculationData(ct:DataForTaxBase=1.5000 ct:UnitOfMeasure=209))"));

    // One line of UTF-8, in which the name with its special characters is escaped.
    const QString text = envelope("CC415A", [&](XmlWriter& xml) { genCc415a(xml, head, items); });
    // The raw text is examined because parsing would undo the escaping and hide line breaks
    // between elements.
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_TRUE(text.contains("Gear &amp; Co &lt;HK&gt;"));
    // Reads the message.xml that the envelope() call above has just written, so no other envelope
    // may be composed in between. Matching on local-name() spares the query from declaring
    // namespaces, and trimmed() removes the line end that xmllint prints. The `č` in the answer
    // shows that the text survives as UTF-8.
    EXPECT_EQ(runTool("xmllint",
                      {"--xpath", "string(//*[local-name()='GoodsItem'][2]//*[local-name()='Text'])", "message.xml"})
                  .trimmed(),
              "Prijenosna računala");
}

// Shows when a party is written by its number alone, when by name and address, and when not at
// all.
TEST_F(ImportMessages, APartyGoesByItsTinOrByNameAndAddress) {
    const auto& h = aisgdhead;
    struct Case {
        Record party;
        QString written; ///< the parties' blocks, or "" for none
    };
    // CN9144030012 and HR1111111 stand alone and drop the name that was given with them. HR2222222
    // goes together with name and city, and without these the exporter is left out altogether. A
    // party with a name but no number still gets its `ct:Tin` element, empty, and a declarant
    // without a representative code likewise keeps that element empty.
    const Case cases[] = {
        {{{h.exporter.tin, "HR2222222"}, {h.exporter.name, "Placeholder"}, {h.exporter.city, "Pula"}},
         "ExporterTrader(ct:Name=Placeholder ct:City=Pula ct:AeoIndicator=0 ct:Tin=HR2222222)"},
        {{{h.exporter.tin, "HR2222222"}}, ""},
        {{{h.exporter.aeoind, "1"}, {h.exporter.tin, "CN9144030012"}, {h.exporter.name, "Shenzhen"}},
         "ExporterTrader(ct:AeoIndicator=1 ct:Tin=CN9144030012)"},
        {{{h.consignee.name, "Strojopromet"}}, "ConsigneeTrader(ct:Name=Strojopromet ct:AeoIndicator=0 ct:Tin=)"},
        {{{h.declarant.tin, "HR1111111"}, {h.declarant.name, "Vestar"}, {h.declarantrepcode, "3"}},
         "DeclarantTrader(ct:AeoIndicator=0 ct:Tin=HR1111111 ct:RepresentativeCode=3)"},
        {{{h.declarant.name, "Vestar"}, {h.declarant.postcode, "10000"}},
         "DeclarantTrader(ct:Name=Vestar ct:PostalCode=10000 ct:AeoIndicator=0 ct:Tin= ct:RepresentativeCode=)"},
    };
    for (const Case& form : cases) {
        // Starting from a blank row leaves the case's own fields as the only filled ones, so no
        // party of the fixture's head can slip in.
        const Record parties = Record(h.blankRow()).merge(form.party);
        const XmlElement cc415a = message("CC415A", [&](XmlWriter& xml) { genCc415a(xml, parties, {}); });
        QStringList blocks;
        // An absent block must be skipped, not described: its empty string would add a space to
        // the joined text, and the case that expects no party would fail.
        for (const char* block : {"ExporterTrader", "ConsigneeTrader", "DeclarantTrader"})
            if (cc415a.child(block))
                blocks << outline(cc415a, block);
        EXPECT_EQ(blocks.join(' '), form.written);
    }
}

// Composes the same item under different procedures and warehouse types and looks for the elements
// that state its value.
TEST_F(ImportMessages, GoodsInAWarehouseDeclareNoValueButKeepTheirMentions) {
    struct Case {
        QString procedure, warehouse;
        bool valued;
    };
    // Neither the procedure nor the warehouse decides alone. 71 with R and 78 with A lose the
    // value, while 71 with D or with no type keeps it, and so does 40 with R.
    const Case cases[] = {
        {"71", "R", false}, {"78", "A", false}, {"71", "D", true}, {"71", "", true}, {"40", "R", true}};
    for (const Case& stored : cases) {
        head.set(aisgdhead.warehtype1, stored.warehouse).set(aisgdhead.warehid1, "HR030007W01");
        // Works on a copy, so the fixture's first item keeps its own procedure.
        const Record item = Record(items.first()).set(aisgditem.reqproc, stored.procedure);
        const QString goods =
            outline(message("CC415A", [&](XmlWriter& xml) { genCc415a(xml, head, {item}); }), "GoodsItem");
        SCOPED_TRACE((stored.procedure + ' ' + stored.warehouse).toStdString());
        // Comparing with `valued` checks both directions: the four are present in a valued case
        // and absent in the others.
        for (const char* valueOnly :
             {"ct:ValueOfTheItem=", "ct:StatisticalValueAmount=", "ct:ValueCode=CV001", "ct:ValueCode=PV001"})
            EXPECT_EQ(goods.contains(valueOnly), stored.valued) << valueOnly;
        // The CV010 mention is expected in every case, with or without a value.
        EXPECT_TRUE(goods.contains("ct:ValueCode=CV010 ct:ValueAmount=150.00"));
    }
    // Relies on the loop's last case having left warehouse type R in the head. The message has no
    // goods items, which shows that the warehouse is written from the head alone; a case added at
    // the end with another type would break this check.
    EXPECT_THAT(outline(message("CC415A", [&](XmlWriter& xml) { genCc415a(xml, head, {}); }), "WarehouseIdentification")
                    .toStdString(),
                testing::StartsWith("WarehouseIdentification(ct:WarehouseType=R ct:WarehouseIdentification=HR030007W01 "
                                    "ct:AuthorizingCountry=)"));
}

// Checks which value codes appear because of the delivery terms, on an item for which no amounts
// are entered for them. DDP, for example, adds CV015 to the pair that CIF has, EXW asks for SV002
// alone, and blank terms ask for none.
TEST_F(ImportMessages, TheDeliveryTermsNameTheValuesThatCustomsExpectsAlsoAtNought) {
    const std::pair<QString, QString> cases[] = {
        {"CIF", "CV010 CV011"}, {"DDP", "CV010 CV011 CV015"}, {"FCA", "CV010 CV011 SV002"}, {"EXW", "SV002"}, {"", ""},
    };
    // Clears the `dv07a` flag of the fixture, which would otherwise add DV07A to the codes found
    // below.
    head.set(aisgdhead.specmentval, "");
    // A plain item is used in place of the fixture's first one, whose own CV010 and CV025 would be
    // written whatever the terms are.
    Record item = soundItem(1);
    for (const auto& [terms, codes] : cases) {
        head.set(aisgdhead.dlvtermcode, terms);
        const XmlElement goods =
            message("CC415A", [&](XmlWriter& xml) { genCc415a(xml, head, {item}); }).required("GoodsItem");
        // CV001 and PV001 do not depend on the delivery terms and are set aside. What remains is
        // compared in written order, by code and not by amount.
        QStringList written;
        for (const XmlElement& value : goods.children("SpecialMentionsValues"))
            if (!QStringList{"CV001", "PV001"}.contains(value.text("ValueCode")))
                written << value.text("ValueCode");
        EXPECT_EQ(written.join(' '), codes) << terms.toStdString();
    }
}

// Composes the same records as an amendment and as a declaration, and compares the two after
// removing the parts that are meant to differ.
TEST_F(ImportMessages, TheAmendmentIsTheDeclarationAgainUnderItsMrn) {
    head.set(aisgdhead.movrefnum, "26HR030007000001A1");
    const XmlElement cc413a = declaration("CC413A");
    const XmlElement cc415a = declaration("CC415A");
    EXPECT_EQ(cc413a.name(), "CC413A");
    EXPECT_EQ(cc413a.text("TechnicalHeader/MessageType"), "CC413A");
    EXPECT_EQ(outline(cc413a, "AmendmentData"),
              "AmendmentData(DocumentReferenceNumber=26HR030007000001A1 DateOfAmendment=20261214)");
    // AmendmentData takes the place that GoodsSubmitted has in the declaration, between the
    // business header and the customs office.
    EXPECT_EQ(names(cc413a).section(' ', 0, 3), "TechnicalHeader BusinessHeader AmendmentData ImportCustomsOffice");

    // Cuts off everything up to the customs office, which covers the two headers and the block
    // that differs between the messages. The text would be empty if the separator did not occur;
    // for the amendment, the check of the names above rules that out.
    const auto withoutHeaders = [](const XmlElement& root) {
        return outline(root).section(") ImportCustomsOffice(", 1);
    };
    EXPECT_EQ(withoutHeaders(cc413a), withoutHeaders(cc415a));
    // The business headers agree but for the reference number, which the amendment leaves out
    // since it names the declaration by its MRN. The trailing space belongs to the replaced text,
    // as it separates the elements.
    EXPECT_EQ(outline(cc413a, "BusinessHeader"),
              outline(cc415a, "BusinessHeader").replace("ReferenceNumber=26HRAIS0000000012 ", ""));
    // Two messages from the same records still get different numbers.
    EXPECT_NE(cc413a.text("TechnicalHeader/MessageIdentification"),
              cc415a.text("TechnicalHeader/MessageIdentification"));
}

TEST_F(ImportMessages, TheShortMessagesNameTheDeclarationAndTheOffice) {
    head.set(aisgdhead.movrefnum, "26HR030007000001A1");
    // The blanks around the reason are trimmed, while its quotes, `&` and `<` must come back
    // unchanged after escaping and parsing.
    const XmlElement cc414a =
        message("CC414A", [&](XmlWriter& xml) { genCc414a(xml, head, "  Pogrešan primatelj & \"cijena\" < 5  "); });
    EXPECT_EQ(
        sections(cc414a),
        "BusinessHeader(DocumentReferenceNumber=26HR030007000001A1 DateOfCancellationRequest=20261217 "
        "CancellationReason=Pogrešan primatelj & \"cijena\" < 5) ImportCustomsOffice(ct:ReferenceNumber=HR030007)");
    // This message names the declaration by its own reference number, even though the head has an
    // MRN by now.
    const XmlElement cc407a = message("CC407A", [&](XmlWriter& xml) { genCc407a(xml, head); });
    EXPECT_EQ(sections(cc407a),
              "BusinessHeader(ReferenceNumber=26HRAIS0000000012) ImportCustomsOffice(ct:ReferenceNumber=HR030007)");

    const auto& m = aisgdmrp;
    const Record fulfilment = Record(m.blankRow())
                                  .merge({{m.movrefnum, "26HR030007000001A1"},
                                          {m.docdate, QDate(2026, 12, 16)},
                                          {m.docplace, "Zagreb"},
                                          {m.impcustoffrefnum, "HR030007"},
                                          {m.guacode, "J0000"},
                                          {m.guarefnum, "26HR000000000000A7"},
                                          {m.taxmethpay, "A"},
                                          {m.paydefauthref, "ODG-7"}});
    // The second record shows what blank fields do. The delivery date stays as an empty element,
    // but the guarantee, tax and payment blocks vanish. The guarantee goes with its code, even
    // though its reference number is still filled in.
    const std::pair<Record, QString> fulfilments[] = {
        {fulfilment, "BusinessHeader(DocumentReferenceNumber=26HR030007000001A1 DateOfDataDelivery=20261216) "
                     "ImportCustomsOffice(ct:ReferenceNumber=HR030007) SpecialMentionsGuarantee(ct:GuaranteeCode=J0000 "
                     "ct:GuaranteeIdentificationNumber=26HR000000000000A7) TotalTaxesCalculation(ct:MethodOfPayment=A) "
                     "PaymentDeferredOrPostponed(ct:AuthorizationReference=ODG-7)"},
        {Record(fulfilment).merge({{m.docdate, QDate()}, {m.guacode, ""}, {m.taxmethpay, ""}, {m.paydefauthref, ""}}),
         "BusinessHeader(DocumentReferenceNumber=26HR030007000001A1 DateOfDataDelivery=) "
         "ImportCustomsOffice(ct:ReferenceNumber=HR030007)"},
    };
    for (const auto& [document, written] : fulfilments) {
        const XmlElement cc423a = message("CC423A", [&](XmlWriter& xml) { genCc423a(xml, document); });
        EXPECT_EQ(sections(cc423a), written);
    }
}

// Looks at the envelope itself: its description of the content, the namespaces, the prefix of the
// message number, and the schemes for which it carries no message.
TEST_F(ImportMessages, TheEnvelopeCarriesOnlyTheFiveImportMessages) {
    // Has to be set before the first message is composed. The leading blank is not carried over,
    // so the numbers read JS1 and JS2.
    app().company.ncts.g2bIcrPref = " JS";
    const QString document = envelope("CC407A", [&](XmlWriter& xml) { genCc407a(xml, head); });
    EXPECT_TRUE(document.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?><b2g:B2GDocument)"));
    const XmlElement root = XmlDocument::fromBytes(document.toUtf8()).root();
    // Cuts the text off before the data, and with it the closing bracket, which is why the
    // expected string ends without one.
    EXPECT_EQ(outline(root, "Content").section(" b2g:Data", 0, 0),
              "b2g:Content(b2g:DocType=CC407A-MSG.HRAIS b2g:MimeType=application/xml "
              "b2g:Description=c0415a_26HRAIS0000000012");
    const XmlElement cc407a = root.required("Content/Data/CC407A");
    EXPECT_EQ(cc407a.namespaceUri(), customsNamespace("/b30/hrais/ed/CC407A"));
    // Searched in the raw text because namespace declarations do not show among the parsed
    // elements. The closing `>` also fixes `tcl` as the last attribute of its tag.
    EXPECT_TRUE(
        document.contains(QString(R"(xmlns:st="%1" xmlns:tcl="%2">)")
                              .arg(customsNamespace("/b30/hrais/simpleTypes"), customsNamespace("/b30/hrais/tcl"))));
    EXPECT_EQ(cc407a.text("TechnicalHeader/MessageIdentification"), "JS1");

    // The lower-case scheme shows that case matters. Empty content is enough for both, since
    // neither envelope gets beyond its request header.
    for (const char* other : {"cc415a", "CC015B"}) {
        const XmlElement header = XmlDocument::fromBytes(envelope(other, {}).toUtf8()).root();
        EXPECT_EQ(names(header), "b2g:RequestHeader");
    }
    // Neither drew a number.
    EXPECT_EQ(
        message("CC407A", [&](XmlWriter& xml) { genCc407a(xml, head); }).text("TechnicalHeader/MessageIdentification"),
        "JS2");
}

} // namespace
} // namespace vestar
