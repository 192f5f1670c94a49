/*
 * Hands rows built in memory to genCc007a and genCc141a and compares the outline of what they
 * write, one string per section, with the expected text. The arrival tests share
 * eventfulArrival(), a row whose optional groups are filled, and then empty single columns of it
 * to see which elements disappear. The enquiry answer is built from a blank row inside its own
 * test. Comparing whole lists fixes the order of sections and elements as well as their values, so
 * moving an element in a generator fails here even if its text is right.
 */
#include "follow_ups.h"
#include "platform/cursor/cursor_xml.h"
#include "transit/arrival/message.h"
#include "transit/arrival/tables.h"
#include "transit/non_arrival/message.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

// The en-route events are rows of their own, stored as XML in the one column gdarr.are, while the
// incident, the seals and the transhipment are columns of the arrival itself. That is why the
// message shows a single EnRouteEvent with one set of details, however many events the memo holds.
Record eventfulArrival() {
    // The second event has a country but an empty place. In the expected message it adds
    // CountryCode=HR and no second Place element.
    const QList<Record> events{{{gdarrare.arectycode, "RS"}, {gdarrare.areplace, "Šid"}},
                               {{gdarrare.arectycode, "HR"}, {gdarrare.areplace, ""}}};
    // Starting from blankRow() leaves the columns not named here at their blank values. The seal
    // list "P1; ;P2 " has a blank entry and a trailing space on purpose: it must come out as the
    // two identities P1 and P2. The containers are filled so that their absence from the message
    // proves something.
    return gdarr.blankRow().merge({{gdarr.movrefnum, "26RS1"},
                                   {gdarr.custsubplace, "Rampa 2"},
                                   {gdarr.arrnotplace, "Zagreb"},
                                   {gdarr.arragrloccode, "T2"},
                                   {gdarr.arragrlocgoods, "Terminal"},
                                   {gdarr.arrauthlocgoodscode, "ACE-1"},
                                   {gdarr.simprocflg, true},
                                   {gdarr.arrnotdate, QDate(2026, 4, 7)},
                                   {gdarr.desttrader.name, "A & B"},
                                   {gdarr.desttrader.tin, "HR1"},
                                   {gdarr.prescustoffrefnum, "HR070173"},
                                   {gdarr.are, rowsToXml(gdarrare.columnSpecs(), events)},
                                   {gdarr.incflg, true},
                                   {gdarr.incinfo, "Kvar"},
                                   {gdarr.incendordate, QDate(2026, 4, 5)},
                                   {gdarr.incendorauth, "Policija"},
                                   {gdarr.incendorplace, "Ruma"},
                                   {gdarr.incendorctycode, "RS"},
                                   {gdarr.sealsnum, 2},
                                   {gdarr.sealsid, "P1; ;P2 "},
                                   {gdarr.trshidtrmnew, "ZG123AB"},
                                   {gdarr.trshnattrmnew, "HR"},
                                   {gdarr.trshendordate, QDate(2026, 4, 6)},
                                   {gdarr.trshendorauth, "Carina"},
                                   {gdarr.trshendorauthlng, "SR"},
                                   {gdarr.trshendorplace, "Batrovci"},
                                   {gdarr.trshendorplacelng, "EN"},
                                   {gdarr.trshendorctycode, "RS"},
                                   {gdarr.containers, "MSKU1234567"}});
}

// AlreadyInNcts=0 is expected although the row sets nothing for it. The transhipment shows its two
// language codes, SR and EN, as they were entered; the incident, for which none were entered,
// shows none.
TEST(Cc007a, CarriesEverythingButTheContainers) {
    EXPECT_EQ(
        outlineOf(genCc007a, eventfulArrival()),
        QStringList({"BusinessHeader(DocumentReferenceNumber=26RS1 CustomsSubPlace=Rampa 2 "
                     "ArrivalNotificationPlace=Zagreb ArrivalAgreedLocationCode=T2 "
                     "ArrivalAgreedLocationOfGoods=Terminal ArrivalAuthorisedLocationOfGoods=ACE-1 "
                     "SimplifiedProcedureFlag=1 ArrivalNotificationDate=2026-04-07)",
                     "DestinationTrader(ct:Name=A & B ct:Tin=HR1)",
                     "PresentationOfficeCustomsOffice(ct:ReferenceNumber=HR070173)",
                     "EnRouteEvent(Place=Šid CountryCode=RS CountryCode=HR CtlControl(AlreadyInNcts=0) "
                     "Incident(IncidentFlag=1 IncidentInformation=Kvar EndorsementDate=2026-04-05 "
                     "EndorsementAuthority=Policija EndorsementPlace=Ruma EndorsementCountry=RS) "
                     "SealsInfo(ct:SealsNumber=2 ct:SealsId(ct:SealsIdentity=P1) ct:SealsId(ct:SealsIdentity=P2)) "
                     "Transhipment(NewTransportMeansIdentity=ZG123AB NewTransportMeansNationality=HR "
                     "EndorsementDate=2026-04-06 EndorsementAuthority=Carina EndorsementAuthorityLng=SR "
                     "EndorsementPlace=Batrovci EndorsementPlaceLng=EN EndorsementCountry=RS))"}));
}

// Each of the three groups hangs on one column: the incident on its flag, the seals on their
// number, the transhipment on the new means of transport.
TEST(Cc007a, LeavesOutEachGroupWhoseKeyIsEmpty) {
    // The remaining columns of these groups keep their values, such as "Kvar" and "P1; ;P2 ". The
    // groups must vanish all the same, which shows that the key column decides and not the
    // details.
    const Record noGroups{{gdarr.incflg, false}, {gdarr.sealsnum, 0}, {gdarr.trshidtrmnew, ""}};
    EXPECT_EQ(outlineOf(genCc007a, eventfulArrival().merge(noGroups)).last(),
              "EnRouteEvent(Place=Šid CountryCode=RS CountryCode=HR CtlControl(AlreadyInNcts=0))");
    // Without events the whole EnRouteEvent goes, although the incident, seals and transhipment
    // are still filled in the row. The presentation office then becomes the last section.
    EXPECT_THAT(outlineOf(genCc007a, eventfulArrival().set(gdarr.are, "")).last(), Holds("PresentationOffice"));
    // A blank row separates the elements that are written even when empty, such as
    // ArrivalNotificationPlace, from those left out when empty, such as CustomsSubPlace and the
    // whole DestinationTrader.
    EXPECT_EQ(outlineOf(genCc007a, gdarr.blankRow()),
              QStringList({"BusinessHeader(DocumentReferenceNumber= ArrivalNotificationPlace= "
                           "SimplifiedProcedureFlag=0 ArrivalNotificationDate=)",
                           "PresentationOfficeCustomsOffice(ct:ReferenceNumber=)"}));
}

// With a carnet holder number in the row, that number takes the place of the principal's own Tin:
// HR1 is entered, TUR/042/1 goes out, once as Tin and once as HolderIdTir. The consignee's
// elements carry no "ct:" prefix, and its empty address parts are written as empty elements, while
// the principal's are omitted.
TEST(Cc141a, NamesTheCarnetHolderAndAnUnprefixedConsignee) {
    const Record answer = gdmrp.blankRow().merge({{gdmrp.movrefnum, "26HR1"},
                                                  {gdmrp.principal.name, "Jantar"},
                                                  {gdmrp.principal.tin, "HR1"},
                                                  {gdmrp.principalidhldrtir, "TUR/042/1"},
                                                  {gdmrp.cadcustoffrefnum, "HR070009"},
                                                  {gdmrp.prescustoffrefnum, "HR070173"},
                                                  {gdmrp.tc11delivered, true},
                                                  {gdmrp.tc11deliverdate, QDate(2026, 3, 2)},
                                                  {gdmrp.infotxt, "CMR 17"},
                                                  {gdmrp.actconsignee.name, "Moravka"},
                                                  {gdmrp.actconsignee.ctycode, "RS"}});
    EXPECT_EQ(outlineOf(genCc141a, answer),
              QStringList({"BusinessHeader(DocumentReferenceNumber=26HR1)",
                           "PrincipalTrader(ct:Name=Jantar ct:Tin=TUR/042/1 ct:HolderIdTir=TUR/042/1)",
                           "CompetentAuthorityOfDepartureCustomsOffice(ct:ReferenceNumber=HR070009)",
                           "PresentationOfficeCustomsOffice(ct:ReferenceNumber=HR070173)",
                           "Enquiry(Tc11DeliveredByCustoms=1 DeliveryDateTc11=2026-03-02 InformationText=CMR 17 "
                           "InformationOnPaperAvailable=0)",
                           "ActualConsigneeTrader(Name=Moravka StreetAndNumber= PostalCode= City= CountryCode=RS)"}));

    // A carnet number with no name or Tin beside it is not enough to bring a principal section.
    // The date 1 January 1900 counts as no date, so DeliveryDateTc11 must not appear.
    const Record bare =
        gdmrp.blankRow().merge({{gdmrp.principalidhldrtir, "TUR/042/1"}, {gdmrp.tc11deliverdate, QDate(1900, 1, 1)}});
    const QStringList sections = outlineOf(genCc141a, bare);
    // "Trader" is part of both PrincipalTrader and ActualConsigneeTrader, so one search covers the
    // two sections.
    EXPECT_THAT(sections.join(' '), testing::Not(Holds("Trader")));
    EXPECT_EQ(sections.last(), "Enquiry(Tc11DeliveredByCustoms=0 InformationOnPaperAvailable=0)");
}

} // namespace
} // namespace vestar
