/*
 * Turns plain structs into the UTF-8 bytes of XML requests. The invoice and premises builders hand
 * a callback to request(), which writes the root and the header and then lets the callback add its
 * part to the same XmlWriter. Since the helpers append to that one writer, the order of the calls
 * is the order of the elements. The security code is computed separately from the same Racun: the
 * invoice request writes `zastKod` as it finds it, so a caller has to fill that field first.
 */
#include "master/fiscal/requests.h"

#include "platform/crypto/identity.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_writer.h"

#include <QCryptographicHash>

namespace vestar::fiscal {
namespace {

constexpr int feeWidth = 15;

QString flag(bool value) {
    return value ? "true" : "false";
}

// The content runs while the root is still open, directly after the header. It must close every
// tag it opens, because the one closeTag() at the end is meant for the root.
QByteArray request(const QString& root, const Zaglavlje& zaglavlje, const std::function<void(XmlWriter&)>& content) {
    XmlWriter xml;
    xml.openTag(root, {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                       {"Id", signedId},
                       {"xmlns:tns", typesNamespace()}});
    xml.group("tns:Zaglavlje", [&] {
        xml.addTag("tns:IdPoruke", zaglavlje.idPoruke);
        xml.addTag("tns:DatumVrijeme", dtToXmlDt(zaglavlje.datumVrijeme));
    });
    content(xml);
    return xml.closeTag().toUtf8();
}

void addAmountUnlessZero(XmlWriter& xml, const QString& name, Decimal amount) {
    if (!amount.isZero())
        xml.addTag(name, amount.toString(2));
}

void addFigures(XmlWriter& xml, const Porez& tax) {
    xml.addTag("tns:Stopa", tax.stopa.toString(2));
    xml.addTag("tns:Osnovica", tax.osnovica.toString(2));
    xml.addTag("tns:Iznos", tax.iznos.toString(2));
}

// The lines are dropped when the issuer is outside the VAT system, even if the list is filled, and
// an empty list leaves no empty group behind. A line is not tested for zero: a base of 100.00 at
// rate 0 with tax 0 is still written, unlike in the two taxes below.
void pdvTag(XmlWriter& xml, const Racun& racun) {
    if (!racun.uSustPdv || racun.pdv.isEmpty())
        return;
    xml.group("tns:Pdv", [&] {
        for (const Porez& line : racun.pdv)
            xml.group("tns:Porez", [&] { addFigures(xml, line); });
    });
}

// The tax amount alone decides. A base of 100.00 whose tax is 0 writes nothing, not even the base.
void pnpTag(XmlWriter& xml, const Porez& tax) {
    if (tax.iznos.isZero())
        return;
    xml.openTag("tns:Pnp").group("tns:Porez", [&] { addFigures(xml, tax); }).closeTag();
}

// The name has to precede the figures, so the group is opened by hand and addFigures() is called
// between the tags; the two closing calls match the two opened here.
void ostaliPorTag(XmlWriter& xml, const Porez& tax) {
    if (tax.iznos.isZero())
        return;
    xml.openTag("tns:OstaliPor").openTag("tns:Porez").addTag("tns:Naziv", tax.naziv);
    addFigures(xml, tax);
    xml.closeTag().closeTag();
}

void naknadeTag(XmlWriter& xml, Decimal fee) {
    if (fee.isZero())
        return;
    xml.openTag("tns:Naknade").openTag("tns:Naknada").addTag("tns:NazivN", "Povratna naknada");
    // The amount is padded on the left with spaces to `feeWidth` characters: a text of four
    // characters gets eleven spaces before it. A longer text is not cut.
    xml.group("tns:IznosN", [&] { xml.addText(fee.toString(2).rightJustified(feeWidth)); });
    xml.closeTag().closeTag();
}

// Writes either the description of premises without an address or the address, never both. Within
// an address the street is passed on even when empty, while the other parts are left out if they
// are empty.
void adresniPodatakTag(XmlWriter& xml, const PoslovniProstor& prostor) {
    if (!prostor.adresa) {
        xml.addTag("tns:OstaliTipoviPP", prostor.ostaliTipoviPP);
        return;
    }
    xml.group("tns:Adresa", [&] {
        xml.addTag("tns:Ulica", prostor.adresa->ulica);
        xml.addNotEmptyTag("tns:KucniBroj", prostor.adresa->kucniBroj);
        xml.addNotEmptyTag("tns:KucniBrojDodatak", prostor.adresa->kucniBrojDodatak);
        xml.addNotEmptyTag("tns:BrojPoste", prostor.adresa->brojPoste);
        xml.addNotEmptyTag("tns:Naselje", prostor.adresa->naselje);
        xml.addNotEmptyTag("tns:Opcina", prostor.adresa->opcina);
    });
}

void racunTag(XmlWriter& xml, const Racun& racun) {
    xml.openTag("tns:Racun");
    xml.addTag("tns:Oib", racun.oib);
    xml.addTag("tns:USustPdv", flag(racun.uSustPdv));
    xml.addTag("tns:DatVrijeme", dtToXmlDt(racun.datVrijeme));
    xml.addTag("tns:OznSlijed", racun.oznSlijed);
    xml.group("tns:BrRac", [&] {
        // An invoice without a number yields an empty text here instead of failing on the missing
        // value.
        xml.addTag("tns:BrOznRac", racun.brRac.brOznRac.value_or(""));
        xml.addTag("tns:OznPosPr", racun.brRac.oznPosPr);
        xml.addTag("tns:OznNapUr", racun.brRac.oznNapUr);
    });
    pdvTag(xml, racun);
    pnpTag(xml, racun.pnp);
    ostaliPorTag(xml, racun.ostaliPor);
    addAmountUnlessZero(xml, "tns:IznosOslobPdv", racun.iznosOslobPdv);
    addAmountUnlessZero(xml, "tns:IznosMarza", racun.iznosMarza);
    addAmountUnlessZero(xml, "tns:IznosNePodlOpor", racun.iznosNePodlOpor);
    naknadeTag(xml, racun.iznosN);
    xml.addTag("tns:IznosUkupno", racun.iznosUkupno.toString(2));
    xml.addTag("tns:NacinPlac", racun.nacinPlac);
    xml.addTag("tns:OibOper", racun.oibOper);
    xml.addTag("tns:ZastKod", racun.zastKod);
    xml.addTag("tns:NakDost", flag(racun.nakDost));
    // Presence decides here, not content: an optional that holds an empty text still reaches
    // addTag(). The premises request treats an empty special purpose as none.
    if (racun.paragonBrRac)
        xml.addTag("tns:ParagonBrRac", *racun.paragonBrRac);
    if (racun.specNamj)
        xml.addTag("tns:SpecNamj", *racun.specNamj);
    xml.closeTag();
}

} // namespace

// The path is appended as it stands and brings its own leading slash, so the setting should end
// without one.
QString typesNamespace() {
    return setting("fiscal.namespace", "http://porezna.example") + "/fin/2012/types/f73";
}

// The quotes make the T literal text. The moment's own clock time is written, without a zone or an
// offset.
QString dtToXmlDt(const QDateTime& moment) {
    return moment.toString("dd.MM.yyyy'T'HH:mm:ss");
}

// The parts are joined without separators and in this order, and the time has a space where the
// request has a T. For number 12, premises P1, device 1 and total 100.00, the text after the tax
// number is "05.03.2013 09:07:0012P11100.00". The result has 32 hexadecimal digits. A later change
// to one of these fields calls for a new code.
QString securityCode(const Racun& racun, const Identity& signer) {
    // Trimmed as the request has them, so that the code can be checked against it.
    const QString text = racun.oib.trimmed() + racun.datVrijeme.toString("dd.MM.yyyy HH:mm:ss") +
                         racun.brRac.brOznRac.value_or("").trimmed() + racun.brRac.oznPosPr.trimmed() +
                         racun.brRac.oznNapUr.trimmed() + racun.iznosUkupno.toString(2);
    return QCryptographicHash::hash(signer.sign(text.toUtf8(), Digest::Sha1), QCryptographicHash::Md5).toHex();
}

QByteArray invoiceRequest(const Zaglavlje& zaglavlje, const Racun& racun) {
    return request("tns:RacunZahtjev", zaglavlje, [&](XmlWriter& xml) { racunTag(xml, racun); });
}

QByteArray premisesRequest(const Zaglavlje& zaglavlje, const Racun& issuer, const PoslovniProstor& prostor) {
    return request("tns:PoslovniProstorZahtjev", zaglavlje, [&](XmlWriter& xml) {
        xml.openTag("tns:PoslovniProstor");
        xml.addTag("tns:Oib", issuer.oib);
        xml.addTag("tns:OznPoslProstora", issuer.brRac.oznPosPr);
        xml.group("tns:AdresniPodatak", [&] { adresniPodatakTag(xml, prostor); });
        xml.addTag("tns:RadnoVrijeme", prostor.radnoVrijeme);
        xml.addTag("tns:DatumPocetkaPrimjene", prostor.datumPocetkaPrimjene.toString("dd.MM.yyyy"));
        xml.addNotEmptyTag("tns:OznakaZatvaranja", prostor.oznakaZatvaranja);
        xml.addNotEmptyTag("tns:SpecNamj", issuer.specNamj.value_or(""));
        xml.closeTag();
    });
}

// A single element with neither header nor `Id`, so it offers nothing for a signature to refer to
// by `signedId`.
QByteArray echoRequest(const QString& text) {
    return XmlWriter().addTag("tns:EchoRequest", text, {{"xmlns:tns", typesNamespace()}}).toUtf8();
}

} // namespace vestar::fiscal
