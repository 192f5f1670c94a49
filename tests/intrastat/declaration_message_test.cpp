/*
 * Checks the XML text that intrastatEnvelope builds from three inputs: the options, the head
 * record and the item records. Two helpers supply a full head and two contrasting items, and the
 * tests alter fresh copies of them. The form is then cut out of the envelope and flattened to one
 * line, so a single string comparison covers names, order, nesting and text. The first test also
 * has xmllint hold the form against a DTD.
 */
#include "intrastat/declaration/messages.h"

#include "intrastat/declaration/tables.h"
#include "platform/files/files.h"
#include "platform/xml/xml_document.h"
#include "support/test_support.h"

namespace vestar {
namespace {

/// The order and presence of the form's elements, for xmllint to hold the form against.
const char* const formDtd = R"dtd(
<!ELEMENT ns4:IR001A (Envelope)>
<!ATTLIST ns4:IR001A xmlns CDATA #REQUIRED xmlns:bt CDATA #REQUIRED xmlns:ct CDATA #REQUIRED
                     xmlns:ns4 CDATA #REQUIRED>
<!ELEMENT Envelope (Header, Declaration)>
<!ELEMENT Header (FlowOfGoods?, PSI?, ReferencePeriod, Declarant?, ReportType?, ReportDate?)>
<!ELEMENT PSI (ct:PSIId, ct:PSIName?, ct:PSIAddress?)>
<!ELEMENT ct:PSIId (ct:PSICountryCode?, ct:PSININumber?)>
<!ELEMENT Declarant (ct:DeclarantId, ct:DeclarantName?, ct:DeclarantAddress?, ct:DeclarantCountry?)>
<!ELEMENT ct:DeclarantId (ct:DeclarantCountryCode?, ct:DeclarantNINumber?)>
<!ELEMENT Declaration (Item*, TotalItems?)>
<!ELEMENT Item (ItemNr?, CN8Code?, GoodsDescription?, DestinationCountryCode?, DeliveryTerms, NatureOfTransaction,
                TransportMode?, CountryOfOriginCode?, NetWeight, QuantityInSU?, InvoicedAmount, StatisticalValue)>
<!ELEMENT DeliveryTerms (ct:DeliveryTermsCode?, ct:PlaceOfDeliveryCode?)>
<!ELEMENT NatureOfTransaction (ct:NatureOfTransactionACode?, ct:NatureOfTransactionBCode?)>
<!ENTITY % text "(#PCDATA)">
<!ELEMENT FlowOfGoods %text;> <!ELEMENT ReferencePeriod %text;> <!ELEMENT ReportType %text;>
<!ELEMENT ReportDate %text;> <!ELEMENT ct:PSICountryCode %text;> <!ELEMENT ct:PSININumber %text;>
<!ELEMENT ct:PSIName %text;> <!ELEMENT ct:PSIAddress %text;> <!ELEMENT ct:DeclarantCountryCode %text;>
<!ELEMENT ct:DeclarantNINumber %text;> <!ELEMENT ct:DeclarantName %text;> <!ELEMENT ct:DeclarantAddress %text;>
<!ELEMENT ct:DeclarantCountry %text;> <!ELEMENT TotalItems %text;> <!ELEMENT ItemNr %text;>
<!ELEMENT CN8Code %text;> <!ELEMENT GoodsDescription %text;> <!ELEMENT DestinationCountryCode %text;>
<!ELEMENT ct:DeliveryTermsCode %text;> <!ELEMENT ct:PlaceOfDeliveryCode %text;>
<!ELEMENT ct:NatureOfTransactionACode %text;> <!ELEMENT ct:NatureOfTransactionBCode %text;>
<!ELEMENT TransportMode %text;> <!ELEMENT CountryOfOriginCode %text;> <!ELEMENT NetWeight %text;>
<!ELEMENT QuantityInSU %text;> <!ELEMENT InvoicedAmount %text;> <!ELEMENT StatisticalValue %text;>
)dtd";

// Declared ahead because describe() and outline() call each other, one for an element and one for
// its children.
QString outline(const XmlElement& parent);

/// An element as `Name=text` or `Name(children)`.
QString describe(const XmlElement& element) {
    // Any child element selects the bracketed form, and text beside children is not shown. An
    // element with neither comes out as a bare name with an equals sign, such as "DeliveryTerms=".
    return element.name() + (element.child("*") ? '(' + outline(element) + ')' : '=' + element.text());
}

// Keeps document order, so a comparison fails when two elements merely change places.
QString outline(const XmlElement& parent) {
    QStringList parts;
    for (const XmlElement& element : parent.children())
        parts << describe(element);
    return parts.join(' ');
}

// The scheme decides whether a form is written at all. The other two values come back unchanged as
// RequestHeader/TraderMsgId and Content/Description.
const Record options{{"scheme", "IR001A"}, {"TraderMsgId", "TM-1"}, {"Content_Description", "ir001a_0000007"}};

/// A firm in Čakovec that an office declares for, with two items of February.
Record arrival() {
    const InstHead& h = insthead;
    // Starting from a blank row gives every column a value, and merge then overrides the listed
    // ones. The firm has no postcode and its street has blanks around it, both of which show in
    // the expected address. The tax number of the principal differs from the firm's, which is what
    // brings in the Declarant element.
    return insthead.blankRow().merge({{h.goodsflowdir, "1"},
                                      {h.psiparty.name, "Drvo & Co. d.o.o."},
                                      {h.psiparty.tin, "HR58310274961"},
                                      {h.psiparty.strandnum, " Ulica 1 "},
                                      {h.psiparty.city, "Čakovec"},
                                      {h.refperyear, "2026"},
                                      {h.refpermonth, "02"},
                                      {h.principal.name, "Špedicija d.o.o."},
                                      {h.principal.tin, "HR47182059363"},
                                      {h.principal.strandnum, "Obala 2"},
                                      {h.principal.postcode, "22000"},
                                      {h.principal.city, "Šibenik"},
                                      {h.principal.ctycode, "HR"},
                                      {h.typeofdecl, "I"},
                                      {h.decldate, QDate(2026, 3, 5)},
                                      {h.totalnumitems, 2}});
}

QList<Record> twoItems() {
    // The items differ where the form does. The first has unit code "22" and a quantity equal to
    // its net mass, and gets no QuantityInSU; the second has "11" and 4, and gets 4.000.
    // Transaction "11" is split into the A and B codes, while "1" gives A alone. The second also
    // leaves out mass, values and delivery terms to show what blanks turn into.
    const InstItem& i = institem;
    const auto item = [](const Record& values) { return institem.blankRow().merge(values); };
    return {item({{i.itemnum, "   1"},
                  {i.cn8code, "44071190"},
                  {i.goodsdesc, "Piljena građa"},
                  {i.ctydispexpcode, "AT"},
                  {i.dlvtermcode, "FCA"},
                  {i.dlvplacecode, "2"},
                  {i.transactcode, "11"},
                  {i.transmodecode, "3"},
                  {i.ctyorigcode, "AT"},
                  {i.nettomass, 12.5_d},
                  {i.cn8meacode, "22"},
                  {i.cn8quantity, 12.5_d},
                  {i.goodsinvvalue, 10400},
                  {i.goodsstatvalue, 10650}}),
            item({{i.itemnum, "   2"},
                  {i.cn8code, "94036010"},
                  {i.ctydispexpcode, "SI"},
                  {i.transactcode, "1"},
                  {i.ctyorigcode, "IT"},
                  {i.cn8meacode, "11"},
                  {i.cn8quantity, 4}})};
}

// The lookup goes by the name without its prefix, although the element calls itself ns4:IR001A.
XmlElement formOf(const QString& envelope) {
    return XmlDocument::fromText(envelope).root().required("Content/Data/IR001A");
}

// For the tests that look only at the items part; the options stay the same in each.
QString declarationOf(const Record& head, const QList<Record>& items) {
    return describe(formOf(intrastatEnvelope(options, head, items)).required("Envelope/Declaration"));
}

TEST(IntrastatMessage, AnArrivalGoesOutInTheFormsOrderWithWhatItHolds) {
    const QString envelope = intrastatEnvelope(options, arrival(), twoItems());
    const XmlElement root = XmlDocument::fromText(envelope).root();
    // Joined into one string so that four header texts are checked by one comparison.
    EXPECT_EQ(root.text("Content/DocType") + ' ' + root.text("Content/Description") + ' ' +
                  root.text("RequestHeader/AppId") + ' ' + root.text("RequestHeader/TraderMsgId"),
              "IR001A-MSG.INST ir001a_0000007 ISA.HR TM-1");
    // The whole envelope must be a single line.
    EXPECT_FALSE(envelope.contains('\n'));
    // Looks at the raw text, where the ampersand has to be escaped. Parsed again, the same name
    // reads "Drvo & Co." in the header below.
    EXPECT_THAT(envelope, Holds("Drvo &amp; Co."));

    // DTD validation knows nothing of namespaces: it matches prefixed names literally and treats
    // xmlns declarations as ordinary attributes, so a changed prefix fails here. It proves only
    // order and presence, since #PCDATA accepts any text; the values are compared further down.
    writeFile("ir001a.dtd", formDtd);
    writeFile("form.xml", formOf(envelope).toXml().toUtf8());
    runTool("xmllint", {"--noout", "--dtdvalid", "ir001a.dtd", "form.xml"});
    // Two blanks are right: the trimmed street, an empty postcode and the city are joined by
    // single spaces, so "Ulica 1", "" and "Čakovec" give "Ulica 1  Čakovec".
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//*[local-name()='PSIAddress'])", "form.xml"}).trimmed(),
              "Ulica 1  Čakovec");

    const XmlElement form = formOf(envelope);
    EXPECT_EQ(form.name(), "ns4:IR001A");
    // The tax number HR58310274961 is split into the country code HR and the remaining digits, and
    // year 2026 with month 02 makes 2026-02.
    EXPECT_EQ(describe(form.required("Envelope/Header")),
              "Header(FlowOfGoods=1 PSI(ct:PSIId(ct:PSICountryCode=HR ct:PSININumber=58310274961) "
              "ct:PSIName=Drvo & Co. d.o.o. ct:PSIAddress=Ulica 1  Čakovec) ReferencePeriod=2026-02 "
              "Declarant(ct:DeclarantId(ct:DeclarantCountryCode=HR ct:DeclarantNINumber=47182059363) "
              "ct:DeclarantName=Špedicija d.o.o. ct:DeclarantAddress=Obala 2 22000 Šibenik ct:DeclarantCountry=HR) "
              "ReportType=I ReportDate=2026-03-05)");
    // Item numbers lose their padding, "   1" becoming 1. Masses and quantities carry three
    // decimals and amounts none, so 12.5 is written 12.500 and 10400 stays as it is. Empty
    // optional codes are dropped, but NetWeight and both amounts are written even when zero, and
    // DeliveryTerms stays as an empty element.
    EXPECT_EQ(describe(form.required("Envelope/Declaration")),
              "Declaration(Item(ItemNr=1 CN8Code=44071190 GoodsDescription=Piljena građa DestinationCountryCode=AT "
              "DeliveryTerms(ct:DeliveryTermsCode=FCA ct:PlaceOfDeliveryCode=2) "
              "NatureOfTransaction(ct:NatureOfTransactionACode=1 ct:NatureOfTransactionBCode=1) TransportMode=3 "
              "CountryOfOriginCode=AT NetWeight=12.500 InvoicedAmount=10400 StatisticalValue=10650) "
              "Item(ItemNr=2 CN8Code=94036010 DestinationCountryCode=SI DeliveryTerms= "
              "NatureOfTransaction(ct:NatureOfTransactionACode=1) CountryOfOriginCode=IT NetWeight=0.000 "
              "QuantityInSU=4.000 InvoicedAmount=0 StatisticalValue=0) TotalItems=2)");
}

TEST(IntrastatMessage, WhatAFormLeavesOutFollowsItsFlowTypeAndParties) {
    // Flow "2" is the only difference from the full form above, so it alone removes the country of
    // origin from both items.
    Record dispatch = arrival().merge({{insthead.goodsflowdir, "2"}});
    EXPECT_THAT(declarationOf(dispatch, twoItems()), testing::Not(Holds("CountryOfOriginCode")));

    // For these two types the items passed in are ignored and the total is written as 0, although
    // the head still says 2.
    for (const char* type : {"B", "0"}) {
        Record deletion = arrival().merge({{insthead.typeofdecl, type}});
        EXPECT_EQ(declarationOf(deletion, twoItems()), "Declaration(TotalItems=0)") << type;
    }
    EXPECT_EQ(declarationOf(arrival(), {}), "Declaration=");

    // The firm reporting for itself, an empty date that stands for none, and no reporting unit at all.
    Record own = arrival().merge({{insthead.principal.tin, "HR58310274961"}, {insthead.decldate, QDate(1900, 1, 1)}});
    const XmlElement header = formOf(intrastatEnvelope(options, own, {})).required("Envelope/Header");
    EXPECT_FALSE(header.child("Declarant"));
    EXPECT_FALSE(header.child("ReportDate"));
    // With no flow and no firm, those elements vanish, but the period is always joined with a
    // hyphen, so an empty year and month leave "-".
    const Record nobody = insthead.blankRow().merge({{insthead.typeofdecl, "I"}});
    EXPECT_EQ(describe(formOf(intrastatEnvelope(options, nobody, {})).required("Envelope/Header")),
              "Header(ReferencePeriod=- ReportType=I)");
}

TEST(IntrastatMessage, AnotherSchemeGivesTheRequestHeaderAlone) {
    Record other = options;
    other.set("scheme", "IR002A");
    const XmlElement root = XmlDocument::fromText(intrastatEnvelope(other, arrival(), twoItems())).root();
    // Counting the children proves that no empty Content element is left behind.
    EXPECT_EQ(root.children().size(), 1);
    EXPECT_TRUE(root.child("RequestHeader"));
}

} // namespace
} // namespace vestar
