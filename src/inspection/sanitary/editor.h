#pragma once

#include "app/editor/document_controller.h"
#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/edit_field.h"
#include "inspection/sanitary/tables.h"
#include "master/code_lists/code_and_name.h"
#include "master/customs_offices/office_field.h"
#include "master/drivers/driver_block.h"
#include "master/partners/trader_block.h"

namespace vestar {

/// "MB", the registration number of a party. Choosing a partner by name brings the partner's along, and emptying the
/// name empties it. Only a domestic party or one entered freely has one: it is locked for the others.
class RegistrationField : public TextField {
public:
    RegistrationField(const Text& column, const QString& caption, TraderBlock& party);

    void refreshNode() override;

private:
    void followType();

    TraderBlock& m_party;
};

/// The items of a request on its page "Imenovanja". An added item must be saved before the request.
struct SanitaryItems : ItemFrame {
    SanitaryItems();

    TextField number{gdsanitem.itemnum, {.caption = "Stavka:", .readOnly = true}};
    TextField commodityCode{gdsanitem.commodcode,
                            {.caption = "Šifra robe", .toolTip = "Šifra robe po carinskoj tarifi"}};
    EditField description{gdsanitem.goodsdesc, {.caption = "Opis robe", .lines = 4}};
    TextField packages{gdsanitem.packagesnum, {.caption = "Broj komada (koleta)"}};
    TextField netMass{gdsanitem.nettomass, {.caption = "Količina (kg neto)", .mask = "999999999.99"}};
    TraderBlock manufacturer{gdsanitem.manufact, {"Proizvođač"}};
    CountryField origin{gdsanitem.ctyorigincode, gdsanitem.ctyoriginname, "Zemlja podrijetla"};
    ComboField adrClass{gdsanitem.adr_klasa,
                        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
                        {.caption = "ADR klasa"}};
    ComboField poisonGroup{gdsanitem.skupina, {"(1) I", "(2) II", "(3) III"}, {.caption = "skupina otrova"}};
};

struct SanitaryView : EditorView {
    SanitaryView();

    ComboField kind{
        gdsanhead.doctype, {}, {.caption = "Vrsta zahtjeva", .toolTip = "Obavezan podatak\nVrsta zahtjeva"}};
    TextField number{gdsanhead.docrefnum, {.readOnly = true}};
    TextField date{gdsanhead.docdate,
                   {.caption = "Datum", .toolTip = "Obavezan podatak - datum podnošenja deklaracije"}};
    TextField place{gdsanhead.docplace,
                    {.caption = "Mjesto", .toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"}};
    TextField arrival{gdsanhead.arrivaldate, {.caption = "Datum prispjeća"}};
    CustomsOfficeField declarationOffice{gdsanhead.declcustoffrefnum, gdsanhead.declcustoffname, "CI prijave"};
    TextField declarationDate{gdsanhead.gddate, {.caption = "datum"}};
    TextField declarationNumber{gdsanhead.gdrefnum, {.caption = "broj"}};
    TextField importDecision{gdsanhead.expimpcontrrefnum, {.caption = "Uvozni zaključak"}};
    TextField importDecisionDate{gdsanhead.expimpcontrdate, {.caption = "od"}};
    CountryField dispatch{gdsanhead.ctydispexpcode, gdsanhead.ctydispexpname, "Zemlja isporuke"};
    TextField invoice{gdsanhead.commrefnum, {.caption = "broj računa"}};
    CodeAndName transport{"vrsta prij. sredstva", gdsanhead.brdtransmeancode, gdsanhead.brdtransmeanname, "opis"};
    TextField registration{gdsanhead.currgoodsloc, {.caption = "registracija"}};
    TextField futureLocation{gdsanhead.futuregoodsloc, {.caption = "Pošiljka se smješta u"}};
    TextField inspectionDate{gdsanhead.prepdate, {.caption = "Pregled pošiljke"}};
    TextField inspectionTime{gdsanhead.preptime, {.caption = "u"}};
    TextField dutyPaid{gdsanhead.dutypaid, {.caption = "Uplaćene naknade", .mask = "999999999.99"}};
    TextField taxPaid{gdsanhead.taxpaid, {.caption = "Uplaćeno pristojbi", .mask = "999999999.99"}};
    TextField gsiNumber{gdsanhead.gsirefnum, {.caption = "GSI broj:"}};

    TraderBlock importer{gdsanhead.expimp, {"Uvoznik"}};
    TextField importerRep{gdsanhead.expimprep, {.caption = "osoba"}};
    TextField importerTel{gdsanhead.expimptel, {.caption = "tel"}};
    TextField importerFax{gdsanhead.expimpfax, {.caption = "fax"}};
    RegistrationField importerMb{gdsanhead.expimppb, "MB:", importer};
    TraderBlock consignee{gdsanhead.consignee, {"Primatelj"}};
    RegistrationField consigneeMb{gdsanhead.consigneepb, "MB", consignee};
    TraderBlock consignor{gdsanhead.consignor, {"Pošiljatelj"}};

    TraderBlock principal{gdsanhead.principal, {"Otpremnik"}};
    TextField declarant{gdsanhead.principalrep, {.caption = "Deklarant"}};
    TextField principalTel{gdsanhead.principaltel, {.caption = "telefon"}};
    TextField principalFax{gdsanhead.principalfax, {.caption = "fax"}};
    RegistrationField principalMb{gdsanhead.principalpb, "MB", principal};
    TraderBlock carrier{gdsanhead.carrier, {"Prijevoznik"}};
    DriverBlock driver{gdsanhead.driver};
    TextField carrierLicence{gdsanhead.carriertrlicrefnum, {.caption = "Br. prijevozne isprave"}};
    TextField cmr{gdsanhead.cmrrefnum, {.caption = "Broj tov. lista"}};
    CustomsOfficeField entryOffice{gdsanhead.entrycustoffrefnum, gdsanhead.entrycustoffname, "CI ulaska"};
    CustomsOfficeField exitOffice{gdsanhead.exitcustoffrefnum, gdsanhead.exitcustoffname, "CI Izlaska"};
    TextField licenceClass{gdsanhead.implicclass, {.caption = "Klasa:"}};
    TextField licenceNumber{gdsanhead.implicrefnum, {.caption = "Ur. broj:"}};
    TextField transportStart{gdsanhead.transtime, {.caption = "Datum i sat početka prijevoza"}};
    TextField radiationIndex{gdsanhead.trindrad, {.caption = "Transportni indeks zračenja"}};
    ComboField trafficType{gdsanhead.trtype, {{"Uvoz", "1"}, {"Provoz", "2"}}, {.caption = "Tip prometa"}};
    TextField route{gdsanhead.transdir, {.caption = "Putni pravac:"}};

    SanitaryItems items;
};

/// The editor of a sanitary request. After "NEW" it takes a transit declaration ("GD"), an import declaration
/// ("AISGD") or another request ("SELF") handed over as {`type`, `data`: its document object}, and marks the request
/// changed when the hand-over wrote anything, so that it can be saved at once.
///
/// "-> XML" and "-> G2B" act on the request as it is stored. After a submission that the inspectorate gave a number,
/// only that number is taken from the database, also over one typed into "GSI broj", so that the other entries not
/// yet saved stay on the screen.
class SanitaryEditor : public DocumentController {
public:
    SanitaryEditor();

    bool importForm(const SourceRef& source, const Record& handOver) override;
    bool exportForm(const SourceRef& source, const Record& parameter) override;

private:
    bool isStored() const;
    bool submit();
};

} // namespace vestar
