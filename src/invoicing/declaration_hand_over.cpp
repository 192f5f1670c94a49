/*
 * Maps a declaration's document object onto the column names of the document that charges for it,
 * with one branch for each known declaration type. A local Header collects the values in a Record,
 * dropping whatever the target layout has no column for, and that Record is the result. The
 * branches read the database twice, for the driver's country name and, through taxNumberOf(), for
 * the client's tax number, and they write nothing there. Order matters within a branch: the
 * customer has to be copied before the tax number is worked out, because that step reads the
 * customer columns already collected.
 */
#include "invoicing/declaration_hand_over.h"

#include "framework/lookup/lookup_cache.h"
#include "framework/procedures/data_access.h"
#include "master/code_lists/tables.h"
#include "platform/schema/table.h"

namespace vestar {
namespace {

// Endings joined to a role to form a party's names: with "consignor" and "customer", the ending
// "tin" copies consignortin to customertin. An ending missing here is not carried by copyParty().
const char* const traderEndings[] = {"type",    "name",    "tin", "city",     "postcode",
                                     "ctycode", "ctyname", "id",  "strandnum"};

// Holds target and data by reference, so it must not outlive the call that made it.
struct Header {
    const Layout& target;
    const Record& data;
    Record values;

    bool has(const QString& column) const {
        for (const ColumnSpec& each : target.columnSpecs()) {
            if (each.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    // A column that the target lacks is skipped without an error, which lets one branch serve
    // layouts with different columns. A misspelt column name therefore shows up as a missing
    // value, not as a failure.
    void set(const QString& column, const Value& value) {
        if (has(column))
            values.set(column, value);
    }
    // A property that was not handed over leaves the column as it was, so a value set earlier in
    // the branch survives.
    void take(const QString& column, const QString& property) {
        if (data.has(property))
            set(column, data.value(property));
    }
    void copyParty(const QString& from, const QString& to) {
        for (const char* ending : traderEndings)
            take(to + ending, from + ending);
    }
    /// Every column of the role takes the handed-over property of its name.
    void gather(const QString& role) {
        // Matches by prefix, so it also takes columns of the role whose ending is not in
        // traderEndings. The names come from the target itself and need no has() check on the
        // column.
        for (const ColumnSpec& each : target.columnSpecs()) {
            if (each.name.startsWith(role, Qt::CaseInsensitive) && data.has(each.name))
                values.set(each.name, data.value(each.name));
        }
    }
    // Reads the collected values, not the declaration's data, so copyParty() to "customer" must
    // have run.
    void taxNumber() {
        set("customertaxnum", taxNumberOf(values.value("customertin").text(), values.value("customerid").text()));
    }
};

} // namespace

QString taxNumberOf(const QString& tin, const QString& partnerId) {
    const auto taxNumberBy = [](const QString& field, const QString& value) {
        return dbGetDataByFieldValue("imenik", field, value).value("por_br").text().trimmed();
    };
    // The prefix test is case-sensitive. "HR" followed by eleven characters is searched by those
    // eleven alone; "HR" with nothing but blanks in those places falls through to the EORI search.
    if (tin.startsWith("HR") && !tin.mid(2, 11).trimmed().isEmpty()) {
        const QString found = taxNumberBy("oib", tin.mid(2, 11));
        // 13 is the two letters of the prefix and the eleven characters that were searched.
        return found.isEmpty() ? tin.left(13) : found;
    }
    // A miss here gives an empty result; partnerId is consulted only when tin is blank.
    if (!tin.trimmed().isEmpty())
        return taxNumberBy("eori", tin.left(17));
    if (!partnerId.trimmed().isEmpty())
        return taxNumberBy("skr_naziv", partnerId);
    return {};
}

Record declarationHeader(const Layout& target, const QString& type, const Record& data) {
    Header header{target, data, {}};
    if (type == "GD" || type == "ICS") {
        header.gather("driver");
        if (type == "GD") {
            // The name from the country table replaces the one gathered above; where the code is
            // not found, the gathered name stays.
            const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", data.value("driverctycode"));
            if (country)
                header.set("driverctyname", country->value("naziv"));
        } else {
            // A transit declaration gets no gdtype, and the blank is what marks it as one.
            header.set("gdtype", "ICSGD");
        }
        header.copyParty("carrier", "customer");
        if (type == "ICS")
            header.taxNumber();
        header.take("gdlocrefnum", "locrefnum");
        header.take("gdrefnum", "movrefnum");
        header.take("idtrmcrossbrd", "idtrmcrossbrd");
    } else if (type == "ECS") {
        header.set("gdtype", "ECSGD");
        header.copyParty("consignor", "customer");
        header.taxNumber();
        header.take("gdlocrefnum", "locrefnum");
        header.take("gdrefnum", "movrefnum");
    } else if (type == "AISGD" || type == "AESGD") {
        header.set("gdtype", type);
        header.gather("consignee");
        header.take("gdlocrefnum", "locrefnum");
        header.take("gdrefnum", "movrefnum");
        header.take("gddate", "decldate");
        header.take("id_parit", "dlvtermcode");
        header.take("opiparit", "dlvtermdesc");
        header.take("idtrmcrossbrd", "idtrmcrossbrd");
        header.take("brdtransmeancode", "brdtransmode");
        header.take("brdtransmeanname", "brdtransmodedesc");
        header.take("purchdate", "decldate");
        header.copyParty("exporter", "consignor");
        // The client is the consignee on import and the exporter on export. On export the exporter
        // therefore fills both the consignor and the customer columns.
        header.copyParty(type == "AISGD" ? "consignee" : "exporter", "customer");
        header.taxNumber();
        header.take("goodscurrcode", "datatrancurr");
        // One figure goes to two column names, here and for the packages below; set() drops the
        // name that the target does not have.
        header.take("brutto", "totalgrossmass");
        header.take("totalgrossmass", "totalgrossmass");
        header.take("brkoleta", "totalnumpackages");
        header.take("totalnumpackages", "totalnumpackages");
        header.take("totalnettomass", "totalnettomass");
        header.take("totalgoodsvalue", "totalgoodsvalue");
        // Computed here, not taken: a value of 100.10 at a rate of 7.53 gives 753.753, stored as
        // 753.75.
        header.set("totalgoodsvaluedv",
                   (data.value("totalgoodsvalue").number() * data.value("exchgrate").number()).rounded(2));
    } else if (type == "INSTGD") {
        header.set("gdtype", "INSTGD");
        header.take("gdlocrefnum", "declrefnum");
        header.take("gdrefnum", "regrefnum");
        header.take("gddate", "decldate");
        header.take("purchdate", "decldate");
        header.copyParty("psiparty", "customer");
        header.taxNumber();
        // An Intrastat declaration keeps no gross mass: the receipt's stays empty.
        header.take("totalnettomass", "totalnettomass");
        // Both values come ready from the declaration, so no exchange rate is applied.
        header.take("totalgoodsvalue", "totalgoodsinvvalue");
        header.take("totalgoodsvaluedv", "totalgoodsstatvalue");
    }
    return header.values;
}

} // namespace vestar
