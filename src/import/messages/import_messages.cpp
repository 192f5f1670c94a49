/*
 * Writes the import messages as XML. importEnvelope() takes the message type from the request,
 * opens that type's root element, writes the technical header and then hands the writer to the
 * content callback, for which the genCc functions below are meant. The declaration and its
 * amendment share writeDeclaration(), which writes the groups of the header and then the goods
 * items; the other messages write a short header of their own. The writers share no state but the
 * XmlWriter, so the order of the calls is the order of the elements. The records come from the
 * caller; nothing is read from the database here.
 */
#include "import/messages/import_messages.h"

#include "framework/context/app.h"
#include "g2b/writing/envelope.h"
#include "import/declaration/tables.h"
#include "import/fulfilment/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

// A new message type needs its scheme here as well as a writer, because importEnvelope() runs the
// content callback for these types alone.
const QStringList importSchemes{"CC415A", "CC413A", "CC414A", "CC407A", "CC423A"};

// The path is relative to the import system's own branch: "complexTypes" is asked of
// customsNamespace() as "/b30/hrais/complexTypes".
QString importNamespace(const QString& path) {
    return customsNamespace("/b30/hrais/" + path);
}

void writeTechnicalHeader(XmlWriter& xml, const QString& type, const QString& identification) {
    // The clock is read once, so the date and the time below belong to the same moment even when
    // midnight passes between the two lines.
    const QDateTime moment = now();
    xml.group("TechnicalHeader", [&] {
        xml.addNotEmptyTag("ct:MessageSender", app().company.oib);
        xml.addNotEmptyTag("ct:MessageRecipient", importApplication.appId);
        xml.addNotEmptyTag("ct:DateOfPreparation", moment.toString("yyMMdd"));
        xml.addNotEmptyTag("ct:TimeOfPreparation", moment.toString("HHmm"));
        xml.addNotEmptyTag("ct:TestIndicator", app().config.text("g2b.testindicator"));
        xml.addNotEmptyTag("ct:MessageIdentification", identification);
        xml.addNotEmptyTag("ct:MessageType", type);
    });
}

// Values as the messages write them

QString date8(const QDate& day) {
    // An invalid date becomes an empty text, which lets addNotEmptyTag() leave an optional date
    // out, as in writeOtherMentions().
    return day.isValid() ? day.toString("yyyyMMdd") : QString();
}

/// The fixed formats: exactly so many decimals, rounded half away from zero, also for 0.
QString fixed(Decimal value, int decimals) {
    // With 3 decimals, 12.3456 gives "12.346" and 0 gives "0.000".
    return value.rounded(decimals).toString(decimals);
}

/// A number as it is stored, with its column's decimals; empty for 0, so that addNotEmptyTag() leaves it out.
QString stored(const Record& row, const Number& column) {
    // The number itself is tested and not its text, because with the column's decimals a zero
    // would read "0.00" and no longer count as empty.
    return row[column].isZero() ? QString() : row[column].toString(column.decimals);
}
/// The same, written also when it is 0.
QString storedAlways(const Record& row, const Number& column) {
    return row[column].toString(column.decimals);
}

// Splits a stored list, trims the parts and drops the blank ones: " A1 / /B2/" split at '/' gives
// "A1" and "B2". An empty list gives no parts, so the callers' loops write nothing.
QStringList nonBlankParts(const QString& list, QChar separator) {
    QStringList parts;
    for (const QString& part : list.split(separator)) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts;
}

// Parties

bool isPlaceholderTin(const QString& tin) {
    // Compared by the start of the trimmed TIN, so a longer number that begins with one of these
    // counts as a placeholder too.
    static const QStringList placeholders{"HR1111111", "HR2222222", "HR3333333", "HR4444444"};
    return std::ranges::any_of(placeholders, [&](const QString& start) { return tin.trimmed().startsWith(start); });
}

/// How a party's block is written. A party with a TIN goes by it alone; one with a name only, or one whose TIN stands
/// in for an unknown one, goes by name and address.
struct PartyForm {
    bool knowsPlaceholders = true; ///< a placeholder TIN does not make the short form
    bool wholeAddress = false;     ///< the long form writes the empty parts of the address too
    bool tinAlways = false;        ///< also an empty TIN is written
    // The column of the same row whose value goes out as ct:RepresentativeCode; null leaves the
    // element out.
    const Text* representation = nullptr;
};

// Picks the short or the long form and writes the block in it. The party's columns are read from
// `row`, which is the header for the declaration's parties and the item for an item's exporter.
void writeParty(XmlWriter& xml, const QString& element, const ImportTrader& party, const Record& row,
                const PartyForm& form) {
    const QString tin = row[party.tin];
    // This decides only whether name and address are written. A placeholder TIN still goes out in
    // ct:Tin below: "HR1111111" with a name gives the name, the address and that TIN.
    const bool byTin = !isEmpty(tin) && !(form.knowsPlaceholders && isPlaceholderTin(tin));
    // With neither a usable TIN nor a name there is no block at all, even if the address is filled
    // in.
    if (!byTin && isEmpty(row[party.name]))
        return;
    xml.group(element, [&] {
        if (!byTin) {
            // The pairs hold pointers to the columns, so that one loop can write all five parts in
            // this order.
            for (const auto& [name, column] : {std::pair{"ct:Name", &party.name},
                                               {"ct:StreetAndNumber", &party.strandnum},
                                               {"ct:PostalCode", &party.postcode},
                                               {"ct:City", &party.city},
                                               {"ct:CountryCode", &party.ctycode}}) {
                if (form.wholeAddress)
                    xml.addTag(name, row[*column]);
                else
                    xml.addNotEmptyTag(name, row[*column]);
            }
        }
        // The column is reduced to a flag: blank and "0" give "0", and every other value gives
        // "1".
        xml.addTag("ct:AeoIndicator", isEmpty(row[party.aeoind]) || row[party.aeoind].trimmed() == "0" ? "0" : "1");
        if (form.tinAlways)
            xml.addTag("ct:Tin", tin);
        else
            xml.addNotEmptyTag("ct:Tin", tin);
        if (form.representation)
            xml.addTag("ct:RepresentativeCode", row[*form.representation]);
    });
}

// The header

void writeBusinessHeader(XmlWriter& xml, const Record& head, bool amendment) {
    const auto& h = aisgdhead;
    // For these currencies no exchange rate is written. For any other it goes out unless it is 0,
    // and an empty currency counts as any other, since it is not in the list.
    static const QStringList ownRateless{"EUR", "BGN", "CHF", "CYP", "CZK", "DKK", "EEK", "GBP", "HUF", "LTL", "LVL",
                                         "MTL", "PLN", "RON", "SEK", "SKK", "AUD", "CAD", "JPY", "NOK", "USD"};
    xml.group("BusinessHeader", [&] {
        // An amendment carries no local reference here; writeDeclaration() identifies it by its
        // MRN in the AmendmentData group.
        if (!amendment)
            xml.addTag("ReferenceNumber", head[h.locrefnum]);
        xml.addTag("TypeOfDeclaration_1_1", head[h.typeofdecl1]);
        xml.addTag("TypeOfDeclaration_1_2", head[h.typeofdecl2]);
        // The two totals go out also when they are 0, whereas the exchange rate below is left out
        // then.
        xml.addTag("TotalNumberOfItems", storedAlways(head, h.totalnumitems));
        xml.addTag("TotalNumberOfPackages", storedAlways(head, h.totalnumpackages));
        xml.addNotEmptyTag("CommercialReferenceNumber", head[h.comrefnum]);
        xml.addNotEmptyTag("CountryOfDispatchExportCode", head[h.ctydispexpcode]);
        xml.addNotEmptyTag("CountryOfDestinationCode", head[h.ctydestcode]);
        xml.addNotEmptyTag("RegionOfDestinationCode", head[h.regdestcode]);
        xml.addTag("ContainerizedIndicator", head[h.containerisedind]);
        xml.addNotEmptyTag("NationalityOfMeansOfTransportCrossingBorder", head[h.nattrmcrossbrd]);
        if (!ownRateless.contains(head[h.datatrancurr].trimmed()))
            xml.addNotEmptyTag("ExchangeRate", stored(head, h.exchgrate));
        xml.addTag("NatureOfTransactionCode", head[h.transactcode]);
        xml.addTag("TransportModeAtBorder", head[h.brdtransmode]);
        xml.addNotEmptyTag("InlandTransportMode", head[h.inltransmode]);
        xml.addTag("TotalGrossMass", fixed(head[h.totalgrossmass], 3));
        xml.addNotEmptyTag("InternalCurrencyUnit", head[h.intcurrcode]);
    });
}

// The group is written whatever the reference is, so a caller with an optional office, such as the
// entry office, has to test for it first.
void writeOffice(XmlWriter& xml, const QString& element, const QString& reference) {
    xml.group(element, [&] { xml.addTag("ct:ReferenceNumber", reference); });
}

void writeTransportAndTerms(XmlWriter& xml, const Record& head) {
    const auto& h = aisgdhead;
    // Several vehicles share one column, separated by '/', and each gets a group of its own:
    // "A1/B2" gives two.
    for (const QString& identity : nonBlankParts(head[h.idtrmdest], u'/'))
        xml.group("IdentitiesOfMeansOfTransportAtDestination", [&] { xml.addNotEmptyTag("ct:Identity", identity); });
    // The delivery term decides for the whole group; a place or a place code without it is not
    // written.
    if (!isEmpty(head[h.dlvtermcode])) {
        xml.group("TermsDelivery", [&] {
            xml.addNotEmptyTag("ct:IncotermCode", head[h.dlvtermcode]);
            xml.addNotEmptyTag("ct:ComplementOfInfo", head[h.dlvplacename]);
            xml.addNotEmptyTag("ct:ComplementaryCode", head[h.dlvplacecode]);
        });
    }
    // The invoiced amount depends on the currency in the same way: without a currency it is not
    // written, and with one it is still left out when it is 0.
    if (!isEmpty(head[h.datatrancurr])) {
        xml.group("DataTransaction", [&] {
            xml.addNotEmptyTag("ct:Currency", head[h.datatrancurr]);
            xml.addNotEmptyTag("ct:TotalAmountInvoiced", stored(head, h.totalgoodsvalue));
        });
    }
    if (!isEmpty(head[h.entcustoffrefnum]))
        writeOffice(xml, "EntryCustomsOffice", head[h.entcustoffrefnum]);
}

void writeLocation(XmlWriter& xml, const Record& head) {
    const auto& h = aisgdhead;
    xml.group("LocationOfGoods", [&] {
        xml.addTag("ct:LocationOfGoods", head[h.placeofgoods]);
        xml.addNotEmptyTag("ct:AgreedLocationOfGoodsCode", head[h.agrlocgoodscode]);
        xml.addNotEmptyTag("ct:AgreedLocationOfGoods", head[h.agrlocgoods]);
        xml.addNotEmptyTag("ct:AuthorisedLocationOfGoodsCode", head[h.authlocgoodscode]);
        xml.addNotEmptyTag("ct:CustomsSubPlace", head[h.custsubplace]);
    });
}

/// The guarantee and the payment, which the fulfilment document also gives.
void writePayment(XmlWriter& xml, const QString& guaranteeCode, const QString& guaranteeReference,
                  const QString& methodOfPayment, const QString& deferredPayment) {
    // Three independent groups, each decided by its own value. A guarantee reference without a
    // guarantee code is not written, and a code without a reference goes out alone.
    if (!isEmpty(guaranteeCode)) {
        xml.group("SpecialMentionsGuarantee", [&] {
            xml.addTag("ct:GuaranteeCode", guaranteeCode);
            xml.addNotEmptyTag("ct:GuaranteeIdentificationNumber", guaranteeReference);
        });
    }
    if (!isEmpty(methodOfPayment))
        xml.group("TotalTaxesCalculation", [&] { xml.addTag("ct:MethodOfPayment", methodOfPayment); });
    if (!isEmpty(deferredPayment))
        xml.group("PaymentDeferredOrPostponed", [&] { xml.addTag("ct:AuthorizationReference", deferredPayment); });
}

void writeWarehouses(XmlWriter& xml, const Record& head) {
    const auto& h = aisgdhead;
    // Both warehouses run through the same body by way of pointers to their columns. The
    // identification decides: a type or a country without it gives no group, and the second
    // warehouse can go out without the first.
    for (const auto& [type, id, country] :
         {std::tuple{&h.warehtype1, &h.warehid1, &h.warehctycode1}, {&h.warehtype2, &h.warehid2, &h.warehctycode2}}) {
        if (isEmpty(head[*id]))
            continue;
        xml.group("WarehouseIdentification", [&] {
            xml.addTag("ct:WarehouseType", head[*type]);
            xml.addTag("ct:WarehouseIdentification", head[*id]);
            xml.addTag("ct:AuthorizingCountry", head[*country]);
        });
    }
}

void writeDeclarantData(XmlWriter& xml, const Record& head) {
    const auto& h = aisgdhead;
    xml.group("DeclarantData", [&] {
        xml.addTag("ct:Place", head[h.declplace]);
        xml.addTag("ct:Date", date8(head[h.decldate]));
        // Taken from the principal's columns, whereas the DeclarantTrader block is written from
        // the `declarant` columns.
        xml.addTag("ct:DeclarantOrRepresentativeEori", head[h.principal.tin]);
        xml.addTag("ct:NameOfDeclarantOrRepresentative", head[h.declrepname]);
        xml.addNotEmptyTag("ct:FunctionOfRepresentative", head[h.declrepfunc]);
    });
}

void writeSeals(XmlWriter& xml, const Record& head) {
    // The stored number of seals decides. At 0 the identities are not written either, and the
    // number that goes out is the stored one, not a count of the list.
    if (head[aisgdhead.sealsnum] <= 0)
        return;
    xml.group("Seals", [&] {
        xml.addNotEmptyTag("ct:NumberOfSeals", stored(head, aisgdhead.sealsnum));
        for (const QString& seal : nonBlankParts(head[aisgdhead.sealsid], u';'))
            xml.group("ct:SealsId", [&] { xml.addNotEmptyTag("ct:SealsIdentity", seal); });
    });
}

// A goods item

/// An element for each row of an embedded table whose `key` is given.
void writeRows(XmlWriter& xml, const QString& element, const QString& memo, const Layout& layout, const Text& key,
               const std::function<void(const Record&)>& content) {
    // The memo holds a whole table as XML. The elements follow the order of its rows, and
    // `content` runs inside the element that is already open for the row.
    for (const Record& row : rowsFromXml(memo, layout)) {
        if (!isEmpty(row[key]))
            xml.group(element, [&] { content(row); });
    }
}

/// Goods in a warehouse other than a private one ("D") declare no value.
bool isUnderWarehouseException(const Record& head, const Record& item) {
    // The warehouse type is the header's first one, but the procedure is the item's, so items of
    // one declaration can differ. Procedure 71 with type "A" gives true; with type "D", with no
    // type or with procedure 40 the answer is false.
    const QString warehouse = head[aisgdhead.warehtype1].trimmed();
    return QStringList{"71", "78"}.contains(item[aisgditem.reqproc].trimmed()) && !warehouse.isEmpty() &&
           warehouse != "D";
}

// The amount arrives as finished text because the callers format differently: two fixed decimals
// for CV001 and PV001, the column's own decimals for the stored values and a bare "0" for the
// flags.
void writeValueMention(XmlWriter& xml, const QString& code, const QString& amount) {
    xml.group("ct:SpecialMentionsValues", [&] {
        xml.addTag("ct:ValueCode", code);
        xml.addTag("ct:ValueAmount", amount);
    });
}

void writeParticipants(XmlWriter& xml, const Record& item) {
    const ParticipantsLayout& p = aisgditemspecmentpip;
    writeRows(xml, "ct:SpecialMentionsParticipantsInProcedure", item[aisgditem.specmentpip], p, p.addinfocode,
              [&](const Record& row) {
                  xml.addTag("ct:Code", row[p.addinfocode]);
                  xml.addNotEmptyTag("ct:Number", row[p.tin]);
                  xml.addNotEmptyTag("ct:Name", row[p.name]);
                  xml.addNotEmptyTag("ct:StreetAndNumber", row[p.strandnum]);
                  xml.addNotEmptyTag("ct:PostalCode", row[p.postcode]);
                  xml.addNotEmptyTag("ct:City", row[p.city]);
                  xml.addNotEmptyTag("ct:Country", row[p.ctycode]);
              });
}

/// Whether the delivery terms make customs expect a value, even one of 0.
bool isExpectedBy(const QString& terms, const QString& code) {
    // Must come before the test below, which reads the first character of the terms.
    if (terms.isEmpty())
        return false;
    // The first letter and the whole term are tested independently, so the rules add up: "FOB"
    // expects CV010, CV011 and SV002, "DDP" expects CV010, CV011 and CV015, and "EXW" expects
    // SV002 alone.
    return (QStringLiteral("DCF").contains(terms[0]) && (code == "CV010" || code == "CV011")) ||
           (terms.startsWith("DDP") && code == "CV015") ||
           (QStringList{"EXW", "FAS", "FCA", "FOB"}.contains(terms.left(3)) && code == "SV002");
}

// Writes the value mentions in three rounds: the values with a fixed code, the three whose code is
// stored beside them, and the flags of the header. Writing happens in the order in which the codes
// are listed.
void writeValues(XmlWriter& xml, const Record& head, const Record& item) {
    const auto& i = aisgditem;
    // Brought to capitals because isExpectedBy() compares with capitals.
    const QString terms = head[aisgdhead.dlvtermcode].trimmed().toUpper();
    std::vector<std::pair<QString, const Number*>> values;
    // The column is looked up in lower case while the message wants capitals: 7 gives "cv007" for
    // the lookup and "CV007" as the code. The three digits are needed for both.
    for (int element = 2; element <= 18; ++element) {
        const QString code = QString("cv%1").arg(element, 3, 10, QChar('0'));
        values.emplace_back(code.toUpper(), &i.costs.of(code.toLatin1().constData()));
    }
    // Of these four, SV002 is the only one that the delivery terms can make go out with 0.
    values.insert(
        values.end(),
        {{"VPUP1", &i.vpup1}, {"VPIP1", &i.vpip1}, {"SV001", &i.costs.of("sv001")}, {"SV002", &i.costs.of("sv002")}});
    for (const auto& [code, column] : values) {
        // A 0 is normally left out. With the term "CPT", a CV010 of 0 is written all the same, but
        // a CV012 of 0 is not.
        if (!item[*column].isZero() || isExpectedBy(terms, code))
            writeValueMention(xml, code, storedAlways(item, *column));
    }

    // Here the type decides and not the amount: a type with an amount of 0 is written, and an
    // amount without a type is not.
    for (const auto& [type, amount] :
         {std::pair{&i.costs.cvxt1type, "cvxt1"}, {&i.costs.cvxt2type, "cvxt2"}, {&i.costs.cvxt3type, "cvxt3"}}) {
        if (!isEmpty(item[*type]))
            writeValueMention(xml, item[*type].trimmed(), storedAlways(item, i.costs.of(amount)));
    }

    const ValueMentionsLayout& v = aisgdheadspecmentval;
    // The flags belong to the declaration, yet they are written under every goods item, because
    // this function runs once for each. Only the first row of the embedded table is read; without
    // a row there are no flags.
    const QList<Record> flags = rowsFromXml(head[aisgdhead.specmentval], v);
    if (flags.isEmpty())
        return;
    // A set flag goes out as its code with the amount "0"; one that is not set gives no element.
    for (const auto& [code, flag] :
         {std::pair{"DV07A", &v.dv07a}, {"DV07B", &v.dv07b}, {"DV08A", &v.dv08a}, {"DV08B", &v.dv08b}}) {
        if (flags.first()[*flag])
            writeValueMention(xml, code, "0");
    }
}

void writeOtherMentions(XmlWriter& xml, const Record& item) {
    const OtherMentionsLayout& o = aisgditemspecmentoth;
    writeRows(xml, "ct:SpecialMentionsOther", item[aisgditem.specmentoth], o, o.addinfocode, [&](const Record& row) {
        xml.addTag("ct:AdditionalInformationCoded", row[o.addinfocode]);
        xml.addNotEmptyTag("ct:Date", date8(row[o.addinfodate]));
        xml.addNotEmptyTag("ct:Text", row[o.addinfotext]);
    });
}

/// The units of the tax base in the codes that customs gives them.
QString taxBaseUnit(const QString& code) {
    static const QHash<QString, QString> units{{"DTNM", "201"}, {"DTNZ", "202"}, {"KGMA", "203"},
                                               {"LPA", "204"},  {"KGMP", "205"}, {"KGMT", "206"},
                                               {"DAP", "207"},  {"DTNR", "208"}, {"DTN", "209"}};
    // A code outside the table is passed on unchanged: "KGMA" becomes "203", but "LTR" stays
    // "LTR".
    return units.value(code, code);
}

void writeTaxBase(XmlWriter& xml, const Record& item) {
    const auto& i = aisgditem;
    // The unit decides for each of the two quantities. A quantity without a unit is skipped, and a
    // unit with a quantity of 0 goes out as "0.0000".
    for (const auto& [code, quantity] :
         {std::pair{&i.calcsu1code, &i.calcsu1quantity}, {&i.calcsu2code, &i.calcsu2quantity}}) {
        const QString unit = item[*code].trimmed();
        if (unit.isEmpty())
            continue;
        xml.group("ct:DeclarantTaxesCalculationData", [&] {
            xml.addTag("ct:DataForTaxBase", fixed(item[*quantity], 4));
            xml.addTag("ct:UnitOfMeasure", taxBaseUnit(unit));
        });
    }
}

void writeGoodsDescription(XmlWriter& xml, const Record& item) {
    const auto& i = aisgditem;
    const PackagesLayout& p = aisgditempackages;
    xml.group("ct:GoodsDescription", [&] {
        // Trimmed after joining, so that no space is left at the edge when one of the two texts is
        // empty.
        xml.addTag("ct:Text", (item[i.tartxt] + u' ' + item[i.goodsdesc]).trimmed());
        writeRows(xml, "ct:Packages", item[i.packages], p, p.packageskind, [&](const Record& package) {
            xml.addTag("ct:KindOfPackages", package[p.packageskind]);
            xml.addTag("ct:NumberOfPackages", storedAlways(package, p.packagesnum));
            xml.addNotEmptyTag("ct:ShipmentLabels", package[p.packagesmarandnum]);
        });
        // Each part is a number with an optional type after a colon: "C1:T1;C2" gives one
        // container with both elements and one with the number alone.
        for (const QString& container : nonBlankParts(item[i.containers], u';')) {
            xml.group("ct:Containers", [&] {
                xml.addNotEmptyTag("ct:ContainerNumber", container.section(':', 0, 0));
                xml.addNotEmptyTag("ct:ContainerType", container.section(':', 1, 1));
            });
        }
        // The column is written as a single code; unlike the containers, it is not split.
        if (!isEmpty(item[i.undanggoodscodes]))
            xml.group("ct:UnDangerousGoodsCodes", [&] { xml.addTag("ct:Code", item[i.undanggoodscodes]); });
    });
}

void writeCommodity(XmlWriter& xml, const Record& item) {
    const auto& i = aisgditem;
    // Without a commodity code the whole group is dropped, the additional codes with it.
    const QString code = item[i.commodcode].trimmed();
    if (code.isEmpty())
        return;
    // Writes one element per filled column, in the order given, so empty columns between filled
    // ones leave no gap.
    const auto writeCodes = [&](const char* element, std::initializer_list<const Text*> columns) {
        for (const Text* column : columns) {
            if (!isEmpty(item[*column]))
                xml.group(element, [&] { xml.addTag("ct:Code", item[*column]); });
        }
    };
    xml.group("ct:CodeCommodity", [&] {
        // The stored code is cut in two: "3926909790" gives "39269097" and "90". A code of eight
        // digits leaves the second part empty.
        xml.addTag("ct:CombinedNomenclature", code.left(8));
        xml.addTag("ct:TaricCode", code.mid(8, 2));
        writeCodes("ct:EuAdditionalCodes", {&i.mrscode, &i.euaddcode, &i.euaddcode2});
        writeCodes("ct:NationalAdditionalCodes", {&i.nataddcode, &i.nataddcode2});
    });
}

void writeDocuments(XmlWriter& xml, const Record& item) {
    const ImportPreviousDocumentsLayout& r = aisgditemprevadmref;
    // The key is the document code, so a row with only a type or a reference is skipped. For the
    // produced documents below the key is the document type.
    writeRows(xml, "ct:PreviousAdministrativeReferences", item[aisgditem.prevadmref], r, r.doccode,
              [&](const Record& row) {
                  xml.addNotEmptyTag("ct:DocumentType", row[r.doctype]);
                  xml.addNotEmptyTag("ct:PreviousDocumentType", row[r.doccode]);
                  xml.addNotEmptyTag("ct:PreviousDocumentReference", row[r.docref]);
              });
}

void writeProducedDocuments(XmlWriter& xml, const Record& item) {
    const ProducedDocumentsLayout& d = aisgditemproddoccert;
    writeRows(xml, "ct:ProducedDocumentsCertificates", item[aisgditem.proddoccert], d, d.doctype,
              [&](const Record& row) {
                  xml.addNotEmptyTag("ct:DocumentType", row[d.doctype]);
                  xml.addNotEmptyTag("ct:DocumentReference", row[d.docref]);
              });
}

void writeGoodsItem(XmlWriter& xml, const Record& head, const Record& item) {
    const auto& i = aisgditem;
    // Settled once for the item. When false, the item's value, the statistical value, CV001 and
    // PV001 are left out together; the mentions of writeValues() do not depend on it.
    const bool valued = !isUnderWarehouseException(head, item);
    xml.group("GoodsItem", [&] {
        xml.addNotEmptyTag("ct:CountryOfDispatchExportCode", item[i.ctydispexpcode]);
        xml.addNotEmptyTag("ct:ItemNumber", item[i.itemnum]);
        xml.addNotEmptyTag("ct:CountryOfOrigin", item[i.ctyorigcode]);
        // A gross mass of 0 is left out, while the net mass below is always written, as "0.000" if
        // need be.
        if (!item[i.grossmass].isZero())
            xml.addTag("ct:GrossMass", fixed(item[i.grossmass], 3));
        xml.addNotEmptyTag("ct:Preferential", item[i.preferential]);
        xml.addTag("ct:RequestedProcedure", item[i.reqproc]);
        xml.addTag("ct:PreviousProcedure", item[i.prevproc]);
        xml.addNotEmptyTag("ct:CommunityNationalProcedure", item[i.comnatproc]);
        xml.addTag("ct:NetMass", fixed(item[i.nettomass], 3));
        xml.addNotEmptyTag("ct:Quota", item[i.quotacode]);
        if (valued)
            xml.addTag("ct:ValueOfTheItem", fixed(item[i.goodsvalue], 2));
        // Stored once in the header and repeated in each item.
        xml.addNotEmptyTag("ct:MethodOfDeterminingTheValue", head[aisgdhead.methdetval]);
        if (valued)
            xml.addTag("ct:StatisticalValueAmount", fixed(item[i.statvalue], 2));
        writeParty(xml, "ct:ExporterTrader", i.exporter, item, {.wholeAddress = true});
        writeGoodsDescription(xml, item);
        writeCommodity(xml, item);
        writeDocuments(xml, item);
        // The unit decides here too: with a code, even a quantity of 0 is written.
        if (!isEmpty(item[i.su1code])) {
            xml.group("ct:SupplementaryUnits", [&] {
                xml.addTag("ct:Quantity", fixed(item[i.su1quantity], 3));
                xml.addTag("ct:Code", item[i.su1code]);
            });
        }
        writeParticipants(xml, item);
        if (valued)
            writeValueMention(xml, "CV001", fixed(item[i.custvalue], 2));
        writeValues(xml, head, item);
        if (valued)
            writeValueMention(xml, "PV001", fixed(item[i.costs.of("pv001")], 2));
        writeOtherMentions(xml, item);
        writeProducedDocuments(xml, item);
        writeTaxBase(xml, item);
    });
}

// The declaration and the amendment differ in two places only: the local reference in the business
// header and the group that follows that header. Whatever is changed elsewhere changes both
// messages.
void writeDeclaration(XmlWriter& xml, const Record& head, const QList<Record>& items, bool amendment) {
    const auto& h = aisgdhead;
    writeBusinessHeader(xml, head, amendment);
    if (amendment) {
        xml.group("AmendmentData", [&] {
            xml.addTag("DocumentReferenceNumber", head[h.movrefnum]);
            xml.addTag("DateOfAmendment", date8(head[h.decldate]));
        });
    } else {
        xml.group("GoodsSubmitted", [&] { xml.addTag("ct:Indicator", head[h.gdssbmtcode]); });
    }
    writeOffice(xml, "ImportCustomsOffice", head[h.impcustoffrefnum]);
    writeParty(xml, "ExporterTrader", h.exporter, head, {});
    // An empty TIN is written as well, but only when the consignee has a name; with neither, the
    // block is missing.
    writeParty(xml, "ConsigneeTrader", h.consignee, head, {.tinAlways = true});
    // For the declarant any TIN that is not empty makes the short form, a placeholder too, so the
    // name and address go out only when the TIN is empty.
    writeParty(xml, "DeclarantTrader", h.declarant, head,
               {.knowsPlaceholders = false, .tinAlways = true, .representation = &h.declarantrepcode});
    writeTransportAndTerms(xml, head);
    writeLocation(xml, head);
    writePayment(xml, head[h.guacode], head[h.gua1.refnum], head[h.taxmethpay], head[h.paydefauthref]);
    writeWarehouses(xml, head);
    writeDeclarantData(xml, head);
    writeSeals(xml, head);
    for (const Record& item : items)
        writeGoodsItem(xml, head, item);
}

} // namespace

QString importEnvelope(const Record& options, const ImportContent& content) {
    const Envelope envelope = Envelope::fromRequest(importApplication, options);
    const QString& type = envelope.messageType;
    // An unlisted type leaves before the callback below exists, so no message identification is
    // drawn for it.
    if (!importSchemes.contains(type))
        return genG2bMsg(envelope, {});
    // The callback holds `type` and `content` by reference, so it may run only before this
    // function returns.
    return genG2bMsg(envelope, [&](XmlWriter& xml) {
        // Drawn before the root element is opened, so a failure here comes before any part of the
        // message itself is written.
        const QString identification = getNewIcr();
        // The default namespace depends on the message type, while the prefixes are the same for
        // all; "ct" is the one that the writers above use.
        const XmlWriter::Attributes namespaces{{"xmlns", importNamespace("ed/" + type)},
                                               {"xmlns:ct", importNamespace("complexTypes")},
                                               {"xmlns:st", importNamespace("simpleTypes")},
                                               {"xmlns:tcl", importNamespace("tcl")}};
        xml.group(type, namespaces, [&] {
            writeTechnicalHeader(xml, type, identification);
            content(xml);
        });
    });
}

void genCc415a(XmlWriter& xml, const Record& head, const QList<Record>& items) {
    writeDeclaration(xml, head, items, false);
}

void genCc413a(XmlWriter& xml, const Record& head, const QList<Record>& items) {
    writeDeclaration(xml, head, items, true);
}

void genCc414a(XmlWriter& xml, const Record& head, const QString& reason) {
    // The declaration is named by its MRN here, whereas genCc407a() names it by its local
    // reference.
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", head[aisgdhead.movrefnum]);
        xml.addTag("DateOfCancellationRequest", date8(today()));
        xml.addTag("CancellationReason", reason);
    });
    writeOffice(xml, "ImportCustomsOffice", head[aisgdhead.impcustoffrefnum]);
}

void genCc407a(XmlWriter& xml, const Record& head) {
    xml.group("BusinessHeader", [&] { xml.addTag("ReferenceNumber", head[aisgdhead.locrefnum]); });
    writeOffice(xml, "ImportCustomsOffice", head[aisgdhead.impcustoffrefnum]);
}

void genCc423a(XmlWriter& xml, const Record& document) {
    // The row is a fulfilment document and not a declaration, so the columns come from `aisgdmrp`.
    // The office and payment writers take plain values, which lets both kinds of row use them.
    const auto& m = aisgdmrp;
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", document[m.movrefnum]);
        xml.addTag("DateOfDataDelivery", date8(document[m.docdate]));
    });
    writeOffice(xml, "ImportCustomsOffice", document[m.impcustoffrefnum]);
    writePayment(xml, document[m.guacode], document[m.guarefnum], document[m.taxmethpay], document[m.paydefauthref]);
}

} // namespace vestar
