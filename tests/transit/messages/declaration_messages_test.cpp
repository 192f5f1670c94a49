/*
 * Writes transit messages with the generators genCc015b, genCc013b and genCc014a, parses the bytes
 * back and compares their outline with expected text. Rows mostly come from selfNamed(), which
 * fills text columns with their own names, so an expected line reads as a map from element to
 * column. declared() is the short way for tests that need one head and one item. Time and message
 * numbers are part of the output: the fixture fixes the clock, and messages written in one test
 * are numbered from 1 upwards.
 */
#include "transit/messages/declaration_messages.h"

#include "platform/xml/xml_document.h"
#include "transit/declaration/declarations.h"
#include "transit/messages/frame.h"

namespace vestar {
namespace {

/// The elements on a path as `Name=text` or `Name(children)`; "@HR" after a name is its `nadLng`.
QString outline(const XmlElement& parent, const QString& path = "*") {
    QStringList parts;
    // The path selects where to start; below that, the recursion uses the default "*" and so shows
    // the children of each element in document order.
    for (const XmlElement& element : parent.children(path)) {
        const QString language = element.hasAttribute("nadLng") ? '@' + element.attribute("nadLng") : QString();
        // An element without children is shown with "=" and its text, so an empty element reads
        // "Name=" and can be told from one that is missing.
        parts << element.name() + language + (element.child("*") ? '(' + outline(element) + ')' : '=' + element.text());
    }
    return parts.join(' ');
}

// Columns that hold a table of their own, such as packages or the itinerary, store it as this XML
// text.
QString memoOf(const Layout& layout, const QList<Record>& rows) {
    return rowsToXml(layout.columnSpecs(), rows);
}

// The message goes through the real file writer and the parser, so the tests see text with its
// escapes resolved.
XmlElement written(const QString& type, const TransitContent& content) {
    return XmlDocument::fromBytes(transitMessageFile(type, content)).root();
}

// Passes one item even if the caller gives none, so there is a GoodsItem in the message in either
// case. Columns not given keep their blank values.
XmlElement declared(const Record& head, const Record& item = {}) {
    return written("CC015B", [&](XmlWriter& xml) {
        genCc015b(xml, gdhead.blankRow().merge(head), {gditem.blankRow().merge(item)});
    });
}

/// Every text column holds its own name, so that a message shows where each of its values came from.
Record selfNamed(const Layout& layout) {
    Record row = layout.blankRow();
    for (const ColumnSpec& column : layout.columnSpecs()) {
        // Numbers, dates and flags stay blank, since a name would not fit them; a test that needs
        // them merges its own values on top.
        if (column.type == ColumnType::Text)
            row.set(column.name, column.name);
    }
    return row;
}

// A single arg() call replaces each %1, so the role becomes the prefix of the five column names.
QString address(const QString& role) {
    return QString("ct:Name=%1name ct:StreetAndNumber=%1strandnum ct:PostalCode=%1postcode ct:City=%1city "
                   "ct:CountryCode=%1ctycode")
        .arg(role);
}

struct DeclarationMessages : Declarations {
    // The fixed time reappears as DateOfPreparation and TimeOfPreparation in the technical header
    // and as the date of a cancellation request.
    DeclarationMessages() { setNow({{2026, 3, 7}, {9, 5, 0}}); }

    // Blanking the type of the second guarantee keeps it out of the message; otherwise its own
    // column name would count as a type. The seal list has empty entries and two real ones, while
    // the number says 3: the message must show both seals and the number as entered, not a
    // recount.
    const Record head = selfNamed(gdhead).merge({
        {gdhead.security, true},
        {gdhead.totalnumitems, 1},
        {gdhead.totalnumpackages, 12},
        {gdhead.totalgrossmass, 1250.500_d},
        {gdhead.decldate, QDate(2026, 3, 1)},
        {gdhead.ctrlresdatelimit, QDate(2026, 3, 9)},
        {gdhead.sealsnum, 3},
        {gdhead.sealsid, " S1;; ;S2"},
        {gdhead.gua1.amtconc, 1000.00_d},
        {gdhead.gua2.type, ""},
        {gdhead.itinerary, memoOf(gdheaditinerary, {{{"ctycode", "HR"}}, {{"ctycode", "XS"}}})},
        {gdhead.transitcustoff,
         memoOf(gdheadtrcustoff, {{{"custoffrefnum", "HR030139"}, {"arrtime", QDateTime({2026, 3, 8}, {14, 30})}}})},
    });
};

TEST_F(DeclarationMessages, EveryColumnOfTheHeaderGoesToItsElement) {
    // No items are passed, yet TotalNumberOfItems=1 is expected, so the totals come from the
    // columns of the header and not from the list.
    const XmlElement message = written("CC015B", [&](XmlWriter& xml) { genCc015b(xml, head, {}); });
    // The strings are joined with blanks before the comparison, so where they are split has no
    // meaning. Security is on in this header, which is what brings the carrier and the two
    // security traders at the end. These show their Tin alone, although their names are filled
    // too. Decimals lose trailing zeros: 1250.500 goes out as 1250.5.
    const QStringList sections{
        "TechnicalHeader(ct:SyntaxIdentifier=UNOC ct:SyntaxVersionNumber=3 ct:MessageSender=47182059363",
        "ct:MessageRecipient=NTA.HR ct:DateOfPreparation=2026-03-07 ct:TimeOfPreparation=09:05:00",
        "ct:InterchangeControlReference=1 ct:TestIndicator=1 ct:MessageIdentification=1 ct:MessageType=CC015B)",
        "BusinessHeader(ReferenceNumber=locrefnum TypeOfDeclaration=typeofdecl CountryOfDestinationCode=ctydestcode",
        "AgreedLocationOfGoodsCode=agrlocgoodscode AgreedLocationOfGoods=agrlocgoods",
        "AuthorisedLocationOfGoodsCode=authlocgoodscode PlaceOfLoadingCode=placeloadcode",
        "CountryOfDispatchExportCode=ctydispexpcode CustomsSubPlace=custsubplace InlandTransportMode=inltransmode",
        "TransportModeAtBorder=brdtransmode IdentityOfMeansOfTransportAtDepartureExpTrans=idtrmdep",
        "NationalityOfMeansOfTransportAtDeparture=nattrmdep IdentityOfMeansOfTransportCrossingBorder=idtrmcrossbrd",
        "NationalityOfMeansOfTransportCrossingBorder=nattrmcrossbrd ContainerisedIndicator=0",
        "NctsAccompanyingDocumentLanguageCode=nctsaccdoclngcode TotalNumberOfItems=1 TotalNumberOfPackages=12",
        "TotalGrossMass=1250.5 DeclarationDate=2026-03-01 DeclarationPlace=declplace",
        "SpecificCircumstanceIndicator=speccircind TransportChargesMethodOfPayment=trchgmethpay",
        "CommercialReferenceNumber=commrefnum Security=1 ConveyanceReferenceNumber=conveyancerefnum",
        "PlaceOfUnloadingCode=placeunloadcode)",
        "PrincipalTrader@HR(" + address("principal") + " ct:Tin=principaltin ct:HolderIdTir=principalidhldtir)",
        "ConsignorTrader@HR(" + address("consignor") + " ct:Tin=consignortin)",
        "ConsigneeTrader@HR(" + address("consignee") + " ct:Tin=consigneetin)",
        "AuthorisedConsigneeTrader(ct:Tin=authconsigneetin)",
        "DepartureCustomsOffice(ct:ReferenceNumber=depcustoffrefnum)",
        "TransitCustomsOffice(ct:ReferenceNumber=HR030139 ct:ArrivalTime=2026-03-08T14:30:00)",
        "DestinationCustomsOffice(ct:ReferenceNumber=destcustoffrefnum)",
        "ControlResult(ct:ControlResultCode=ctrlrescode ct:DateLimit=2026-03-09)",
        "Representative(ct:Name=representativecompany)",
        "SealsInfo(ct:SealsNumber=3 ct:SealsId(ct:SealsIdentity=S1) ct:SealsId(ct:SealsIdentity=S2))",
        "Guarantee(ct:GuaranteeType=guatype ct:GuaranteeReference(ct:GuaranteeReferenceNumber=guarefnum",
        "ct:AccessCode=guaacccode ct:AmountConcerned=1000 ct:Currency=guacurr))",
        "Itinerary(ct:CountryOfRoutingCode=HR) Itinerary(ct:CountryOfRoutingCode=XS)",
        "CarrierTrader@HR(ct:Tin=carriertin)",
        "ConsignorSecurityTrader(ct:Tin=consignorsectin) ConsigneeSecurityTrader(ct:Tin=consigneesectin)"};
    EXPECT_EQ(outline(message), sections.join(' '));
    EXPECT_THAT(message.namespaceUri(), Holds("/b21/ncts/ed/2009/cc015b"));
}

// Each column is filled to its full width, so a limit in the generator shorter than the column
// would cut the text and fail here. Ž takes two bytes in UTF-8, which also catches a limit counted
// in bytes.
TEST_F(DeclarationMessages, ValuesAsLongAsTheirColumnsGoOutWhole) {
    const struct {
        const Text& column;
        QString path;
    } fields[] = {{gdhead.authlocgoodscode, "BusinessHeader/AuthorisedLocationOfGoodsCode"},
                  {gdhead.representativecompany, "Representative/ct:Name"},
                  {gdhead.commrefnum, "BusinessHeader/CommercialReferenceNumber"},
                  {gdhead.placeunloadcode, "BusinessHeader/PlaceOfUnloadingCode"},
                  {gdhead.consignor.name, "ConsignorTrader/ct:Name"}};
    Record full = head;
    for (const auto& field : fields)
        full.set(field.column, QString(field.column.width, u'Ž'));
    const XmlElement message = written("CC015B", [&](XmlWriter& xml) { genCc015b(xml, full, {}); });
    for (const auto& field : fields)
        EXPECT_EQ(message.text(field.path), QString(field.column.width, u'Ž')) << field.path.toStdString();
}

TEST_F(DeclarationMessages, EveryColumnOfAnItemGoesToItsElement) {
    // The three packages cover the three ways of counting: CT gives NumberOfPackages=4, NE gives
    // NumberOfPieces=2, and VQ gives no count. The produced document has complementary information
    // "I" that must not appear, while the same column of the previous document must.
    const Record item = selfNamed(gditem).merge({
        {gditem.grossmass, 0.250_d},
        {gditem.nettomass, 0.2_d},
        {gditem.sensgoodsquantity, 7},
        {gditem.containers, "C1; C2;"},
        {gditem.prevadmref, memoOf(gditemprevadmref, {{{"doctype", "T1"}, {"docref", "P"}, {"complinf", "I"}}})},
        {gditem.proddoccert, memoOf(gditemproddoccert, {{{"doctype", "380"}, {"docref", "R"}, {"complinf", "I"}}})},
        {gditem.specment,
         memoOf(gditemspecment,
                {{{"addinfocode", "DG2"}, {"addinfotext", "T"}, {"expfromec", true}, {"expfromctycode", "CH"}}})},
        {gditem.packages,
         memoOf(gditempackages, {{{"packageskind", "CT"}, {"packagesnum", 4}, {"packagesmarandnum", "M"}},
                                 {{"packageskind", "NE"}, {"packagesnum", 2}},
                                 {{"packageskind", "VQ"}}})},
    });
    const QStringList elements{
        "GoodsItem(ct:ItemNumber=itemnum ct:CommodityCode=commodcode ct:TypeOfDeclaration=typeofdecl",
        "ct:GoodsDescription=goodsdesc ct:GoodsDescriptionLng=HR ct:GrossMass=0.25 ct:NetMass=0.2",
        "ct:CountryOfDispatchExportCode=ctydispexpcode ct:CountryOfDestinationCode=ctydestcode",
        "ct:TransportChargesMethodOfPayment=trchgmethpay ct:CommercialReferenceNumber=commrefnum",
        "ct:UnDangerousGoodsCode=undanggoodscode ct:PreviousAdministrativeReferences(ct:PreviousDocumentType=T1",
        "ct:PreviousDocumentReference=P ct:ComplementOfInformation=I)",
        "ct:ProducedDocumentsCertificates(ct:DocumentType=380 ct:DocumentReference=R)",
        "ct:SpecialMentions(ct:AdditionalInformation=T ct:AdditionalInformationCoded=DG2 ct:ExportFromEc=1",
        "ct:ExportFromCountry=CH)",
        "ct:ConsignorTrader@HR(" + address("consignor") + " ct:Tin=consignortin)",
        "ct:ConsigneeTrader@HR(" + address("consignee") + " ct:Tin=consigneetin)",
        "ct:Containers(ct:ContainerNumber=C1) ct:Containers(ct:ContainerNumber=C2)",
        "ct:Packages(ct:MarksAndNumbersOfPackages=M ct:MarksAndNumbersOfPackagesLng=HR ct:KindOfPackages=CT",
        "ct:NumberOfPackages=4) ct:Packages(ct:KindOfPackages=NE ct:NumberOfPieces=2) ct:Packages(ct:KindOfPackages=VQ)",
        "ct:ConsignorSecurityTrader(ct:Tin=consignorsectin) ct:ConsigneeSecurityTrader(ct:Tin=consigneesectin))"};
    // Security has to be on for the item's two security traders to be written.
    EXPECT_EQ(outline(declared({{gdhead.security, true}}, item), "GoodsItem"), elements.join(' '));

    // On this earlier date the sensitive goods code and quantity go out under SgiCodes. The list
    // above, written with the clock in 2026, has no such element although the item holds the same
    // values.
    setNow({{2016, 4, 30}, {12, 0}});
    EXPECT_EQ(outline(declared({}, item), "GoodsItem/SgiCodes/*"),
              "ct:SensitiveGoodsCode=sensgoodscode ct:SensitiveQuantity=7");
}

TEST_F(DeclarationMessages, AnAmendmentDiffersInSixPlacesAndACancellationIsShort) {
    // The declaration is written first and so takes number 1; the amendment then gets 2, as the
    // replaced header text expects. Changing the order of these two lines breaks the comparison.
    const QString declaration = outline(written("CC015B", [&](XmlWriter& xml) { genCc015b(xml, head, {}); }));
    const XmlElement amendment = written("CC013B", [&](XmlWriter& xml) { genCc013b(xml, head, {}, "1"); });
    EXPECT_EQ(amendment.name(), "CC013B");
    // The expected amendment is the declaration's own outline with the differences edited in, so
    // anything else that differs shows up. replace() and remove() change a string in place, hence
    // the copy. The flag in CtlControl is the last argument given to genCc013b.
    EXPECT_EQ(outline(amendment),
              QString(declaration)
                  .replace("Reference=1 ct:TestIndicator=1 ct:MessageIdentification=1 ct:MessageType=CC015B",
                           "Reference=2 ct:TestIndicator=1 ct:MessageIdentification=2 ct:MessageType=CC013B")
                  .replace("ReferenceNumber=locrefnum", "DocumentReferenceNumber=movrefnum")
                  .remove("CustomsSubPlace=custsubplace ")
                  .replace("DeclarationDate=2026-03-01 DeclarationPlace=declplace",
                           "AmendmentPlace=declplace DateOfAmendment=2026-03-01")
                  .replace(" ControlResult(", " CtlControl(AmendmentTypeFlag=1) ControlResult("));

    // The angle brackets and the Š must survive as text, while the control character \x01, which
    // XML 1.0 does not allow, must be dropped.
    const XmlElement cancellation = written("CC014A", [&](XmlWriter& xml) { genCc014a(xml, head, "<Š>\x01"); });
    // The cut removes the technical header. The principal and the departure office must look just
    // as they do in the amendment.
    EXPECT_EQ(outline(cancellation).section("CC014A) ", 1),
              "BusinessHeader(DocumentReferenceNumber=movrefnum DateOfCancellationRequest=2026-03-07 "
              "CancellationReason=<Š> CancellationReasonLng=HR) " +
                  outline(amendment, "PrincipalTrader") + ' ' + outline(amendment, "DepartureCustomsOffice"));

    // Message types are matched with their case: "cc015b" is unknown and raises an error.
    EXPECT_THAT(errorOf([] { written("cc015b", [](XmlWriter&) {}); }), Holds("Nepoznata vrsta"));
}

TEST_F(DeclarationMessages, SectionsFollowTheirConditions) {
    const Record secure{{gdhead.security, true}};
    // The row is taken by value, so merging does not alter the shared records that other cases
    // build on.
    const auto with = [](Record row, const Record& more) { return row.merge(more); };
    const Record ownPrincipal{{gdhead.principal.tin, "HR47182059363"},
                              {gdhead.principalidhldtir, "HOLDER"},
                              {gdhead.representativecompany, "Mi"}};
    // For a TIR declaration the holder number replaces the principal's Tin, and the representative
    // is written. The same principal without the type TIR gives no Representative.
    const Record tir = with(ownPrincipal, {{gdhead.typeofdecl, "TIR"}});
    // Plain column names are used because this record is merged into headers and items alike. With
    // the type SM the security trader takes the name of the consignor or consignee beside it.
    const Record sameParties{
        {"consignorsectype", "SM"}, {"consignorname", "A"}, {"consigneesectype", "SM"}, {"consigneename", "B"}};
    const QString blankAddress = "ct:StreetAndNumber= ct:PostalCode= ct:City= ct:CountryCode=";

    // Each case declares one head and one item and looks at a single path; an empty expectation
    // means that the section must be missing. Neighbouring cases often differ in one column, which
    // is then the condition: the carrier appears with security and not without it, and a seal
    // identity without a number of seals brings no SealsInfo. The last case shows that a consignee
    // security Tin in the header keeps that trader out of the item.
    const struct {
        Record head, item;
        QString path, expected;
    } cases[] = {
        {{},
         {},
         "BusinessHeader/*",
         "ReferenceNumber= TypeOfDeclaration= ContainerisedIndicator=0 NctsAccompanyingDocumentLanguageCode=HR "
         "TotalNumberOfItems=0 TotalGrossMass=0 DeclarationDate= DeclarationPlace="},
        {{}, {}, "GoodsItem/*", "ct:GoodsDescriptionLng=HR"},
        {{}, {}, "PrincipalTrader", ""},
        {{{gdhead.typeofdecl, "TIR"}}, {}, "PrincipalTrader", "PrincipalTrader@HR="},
        {tir, {}, "PrincipalTrader/*", "ct:Tin=HOLDER ct:HolderIdTir=HOLDER"},
        {tir, {}, "Representative/*", "ct:Name=Mi"},
        {ownPrincipal, {}, "Representative", ""},
        {{{gdhead.consignor.tin, "T"}}, {}, "ConsignorTrader/*", "ct:Name= " + blankAddress + " ct:Tin=T"},
        {{{gdhead.sealsid, "S1"}}, {}, "SealsInfo", ""},
        {{},
         {{gditem.containers, "A\r\nB;\r\n"}},
         "GoodsItem/Containers/*",
         "ct:ContainerNumber=A ct:ContainerNumber=B"},
        {{{gdhead.carrier.name, "C"}}, {}, "CarrierTrader", ""},
        {with(secure, {{gdhead.carrier.name, "C"}}), {}, "CarrierTrader", "CarrierTrader@HR(ct:Name=C)"},
        {sameParties, sameParties, "ConsignorSecurityTrader", ""},
        {sameParties, sameParties, "GoodsItem/ConsignorSecurityTrader", ""},
        {with(secure, sameParties), {}, "ConsigneeSecurityTrader", "ConsigneeSecurityTrader@HR(ct:Name=B)"},
        {with(secure, sameParties), sameParties, "GoodsItem/ConsignorSecurityTrader/*", "ct:Name=A " + blankAddress},
        {secure, sameParties, "GoodsItem/ConsigneeSecurityTrader/*", "ct:Name=B"},
        {with(secure, {{gdhead.consigneesec.tin, "T"}}), sameParties, "GoodsItem/ConsigneeSecurityTrader", ""},
    };
    for (const auto& [head, item, path, expected] : cases)
        EXPECT_EQ(outline(declared(head, item), path), expected) << path.toStdString();
}

TEST_F(DeclarationMessages, GuaranteesAreGroupedByTypeAndForeignOnesBringTheirLimits) {
    // Sets the mark "not valid in the EC" on the guarantee in the register, so the last
    // expectation has that limitation to show.
    updateRows(db(), gua, {{gua.notvalec, true}}, equals(gua.refnum, euroGrn));
    // Cuts the outline down to what varies. Removing "Guarantee" turns GuaranteeReferenceNumber
    // into ReferenceNumber, and the currency HRK is dropped while another one, such as EUR, stays
    // visible.
    const auto guarantees = [](const QString& type1, const QString& first, const QString& type2, const QString& second,
                               const QString& currency = "HRK") {
        const Record head{{gdhead.gua1.type, type1}, {gdhead.gua1.refnum, first},  {gdhead.gua1.curr, "HRK"},
                          {gdhead.gua2.type, type2}, {gdhead.gua2.refnum, second}, {gdhead.gua2.curr, currency}};
        return outline(declared(head), "Guarantee").remove(" ct:Currency=HRK").remove("ct:").remove("Guarantee");
    };
    // A reference without a type brings nothing, whereas a type without a reference is written
    // alone, and once even if both guarantees have it.
    EXPECT_EQ(guarantees("", "A", "", "B"), "");
    EXPECT_EQ(guarantees("1", "", "1", ""), "(Type=1)");
    EXPECT_EQ(guarantees("1", "A", "1", "B"), "(Type=1 Reference(ReferenceNumber=A) Reference(ReferenceNumber=B))");
    // The types 3 and B put their number into OtherReference. As the types differ, each gets a
    // Guarantee of its own.
    EXPECT_EQ(guarantees("3", "A", "B", "B"),
              "(Type=3 Reference(OtherReference=A)) (Type=B Reference(OtherReference=B))");
    EXPECT_EQ(guarantees("", "", "1", euroGrn), "(Type=1 Reference(ReferenceNumber=" + euroGrn + "))");
    // The same guarantee as in the check before, and just the currency has changed. With EUR the
    // message also carries the limits from the register: the EC mark set above and one element for
    // each excluded country, IS and TR.
    EXPECT_EQ(guarantees("", "", "1", euroGrn, "EUR"),
              "(Type=1 Reference(ReferenceNumber=" + euroGrn +
                  " Currency=EUR ValidityLimitationEc(NotValidForEc=1) "
                  "ValidityLimitationNonEc(NotValidForOtherContractingParties=IS) "
                  "ValidityLimitationNonEc(NotValidForOtherContractingParties=TR)))");
}

} // namespace
} // namespace vestar
