/*
 * Lays out the screen of a sanitary request and connects it to the model. Registration fields hook
 * themselves into the party blocks, so that a change of partner or party type reaches them without
 * help from the view. The controller passes hand-overs to the model's take functions, and sends
 * export and submission to the functions for stored requests together with a flag saying whether
 * the row was ever saved. After a submission it fetches what was written to the database and then
 * refreshes the form.
 */
#include "inspection/sanitary/editor.h"

#include "data/database/db.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/stored_request.h"
#include "platform/sql/select.h"

namespace vestar {

// The party block must be constructed first, since its handlers are taken over here; the view
// therefore declares each block before its registration field. The new handlers capture this, so
// they are usable only while the field exists.
RegistrationField::RegistrationField(const Text& column, const QString& caption, TraderBlock& party)
    : TextField(column, {.caption = caption}), m_party(party) {
    // The handler already installed is kept and called first, so the block's own reaction to a
    // chosen row still happens.
    auto nameTaken = std::move(party.fldName.updateRuledObjects);
    party.fldName.updateRuledObjects = [this, nameTaken](const Record& row) {
        if (nameTaken)
            nameTaken(row);
        // An emptied name clears the number. A row without "sjedmje" leaves the number as it was.
        if (isEmpty(m_party.fldName.value()))
            setValue("");
        else if (row.has("sjedmje")) // a partner's row, not a driver's or a customs office's
            setValue(row.value("por_br").text().trimmed());
    };
    auto typeTaken = std::move(party.fldType.updateRuledObjects);
    party.fldType.updateRuledObjects = [this, typeTaken](const Record& row) {
        if (typeTaken)
            typeTaken(row);
        followType();
    };
}

// The lock depends on the type in the current row, so it is worked out again on each refresh and
// not only when the operator changes the type.
void RegistrationField::refreshNode() {
    TextField::refreshNode();
    followType();
}

// "DO" and "SL" unlock the field, "ST" and "RA" lock it. With another type, or none, neither
// branch runs and the field keeps its previous state.
void RegistrationField::followType() {
    const QString type = m_party.fldType.value().text().trimmed();
    if (type == "DO" || type == "SL")
        setEditable(true);
    else if (type == "ST" || type == "RA")
        setEditable(false);
}

SanitaryItems::SanitaryItems()
    : ItemFrame(gdsanitem,
                {.saveItemFirst = "Snimite stavku !", .savedWithDocument = false, .itemAfterPlainTask = true}) {
    origin.fldValue.setToolTip("Obavezan podatak - zemlja podrijetla");
    adrClass.allowTyping();
    poisonGroup.allowTyping();
    setPages({gdsanitem.itemnum, gdsanitem.commodcode, gdsanitem.goodsdesc, gdsanitem.packagesnum, gdsanitem.nettomass,
              gdsanitem.ctyorigincode},
             Column{Form{number, commodityCode}, description, Row{Form{packages, netMass, origin}, manufacturer},
                    Box{"Podaci obavezni za pošiljke otrova i izvora ionizirajućeg zračenja",
                        Row{Form{adrClass}, Form{poisonGroup}}}});
}

SanitaryView::SanitaryView() {
    // The header leaves the choices of this combo empty; they come from sanitaryKinds, the same
    // table that supplies the print forms, so the two lists stay in step.
    QList<Choice> kinds;
    for (const SanitaryKind& each : sanitaryKinds)
        kinds.append({QString::fromUtf8(each.caption), QString(each.code)});
    kind.setItems(kinds);
    dispatch.fldValue.setToolTip("Obavezan podatak - zemlja otpreme\nOstaviti prazno ako se popunjava na stavkama");
    // Only a poison is named from the list of poisonous substances; other goods are described freely.
    items.description.onEnter = [this] {
        // The lookup is set again at each entry into the field, so a change of kind takes effect
        // the next time the operator enters the description.
        items.description.rules().lookup =
            kind.value() == "SANOT" ? LookupEntry{"GDSANPOISONS", "sifra", "DEFAULT"} : LookupEntry{};
    };
    setContent(
        Tabs{Page{"pghead", "Osnovni podaci",
                  Column{Row{Form{kind, number, date, place, arrival}, Form{gsiNumber, invoice, dutyPaid, taxPaid}},
                         Row{Column{importer, Form{importerRep, Row{importerTel, importerFax}, importerMb}},
                             Column{consignee, Form{consigneeMb}, consignor}},
                         Row{Form{declarationOffice, Row{declarationNumber, declarationDate},
                                  Row{importDecision, importDecisionDate}, dispatch},
                             Column{Box{"Pošiljka se nalazi  u", Form{transport, registration}},
                                    Form{futureLocation, Row{inspectionDate, inspectionTime, "sati"}}}}}},
             Page{"pgostalo", "Ostali podaci",
                  Column{Row{Column{principal, Form{declarant, Row{principalTel, principalFax}, principalMb}},
                             Column{carrier, driver}},
                         Box{"Podaci obavezni za pošiljke otrova i izvora ionizirajućeg zračenja",
                             Row{Form{carrierLicence, cmr, entryOffice, exitOffice, transportStart},
                                 Form{Labelled{"Dozvola uvoza:", "Klasa:", licenceClass, "Ur. broj:", licenceNumber},
                                      radiationIndex, trafficType, route}}}}},
             Page{"pgitem", "Imenovanja", items}});
}

SanitaryEditor::SanitaryEditor() {
    onTask("GSI_SUBMIT", [this] { return submit(); });
}

bool SanitaryEditor::isStored() const {
    // A row that was loaded and then edited still counts as stored; only the state New, or the
    // lack of a row, gives false.
    return cursor(gdsanhead).hasRow() && cursor(gdsanhead).state() != RowState::New;
}

bool SanitaryEditor::exportForm(const SourceRef&, const Record&) {
    return !cursor(gdsanhead).hasRow() || exportStoredRequest(*this, getObjId(gdsanhead), isStored());
}

bool SanitaryEditor::submit() {
    Cursor& head = cursor(gdsanhead);
    if (!head.hasRow())
        return true;
    // The flag is taken before the call and describes the row as the editor holds it. isStored()
    // is asked again afterwards, because a row still new has nothing in the database to fetch.
    submitStoredRequest(getObjId(gdsanhead), isStored());
    // What the inspectorate holds shows after every press, also over a number typed meanwhile and after one that sent
    // nothing, since another workstation's may have stored it; the operator's other changes stay to be saved.
    if (isStored())
        takeWrittenApart(gdsanhead);
    settleWhenStored();
    return refreshForm();
}

bool SanitaryEditor::importForm(const SourceRef&, const Record& handOver) {
    SanitaryModel& request = modelAs<SanitaryModel>();
    const QString type = handOver.value("type").text();
    const Record data = handOver.value("data").record();
    // At most one take function runs, chosen by the type. Each of them returns true once called,
    // so wrote is false only for an unknown type, which leaves the request untouched and unmarked.
    const bool wrote = (type == "GD" && request.takeTransitDeclaration(data)) ||
                       (type == "AISGD" && request.takeImportDeclaration(data)) ||
                       (type == "SELF" && request.takeClone(data));
    if (wrote)
        setUpdatedStatus(true, this);
    return refreshForm();
}

} // namespace vestar
