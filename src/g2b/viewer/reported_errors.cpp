/*
 * Turns three layouts of reported errors into rows of one table, `errordesc`, so that callers can
 * treat them alike. Functional errors are decoded through the database: the pointer step by step
 * with the group and item tables, the reason with the rules. The other two readers take their
 * texts from the message itself. The rows are built in memory and nothing is stored.
 */
#include "g2b/viewer/reported_errors.h"

#include "data/database/db.h"
#include "master/code_lists/tables.h"

#include <QRegularExpression>

namespace vestar {
namespace {

constexpr int groupCodeLength = 3;

QString groupName(const QString& code) {
    // If several rows have the code, the one with the lowest `uq_id` counts.
    const auto group = select(g2bdatagroups).where(equals(g2bdatagroups.code, code)).orderBy(g2bdatagroups.uq_id);
    const std::optional<Record> row = group.first(db());
    return row ? (*row)[g2bdatagroups.name_hr].trimmed() : code;
}

/// Customs spells one item in several ways.
QString comparable(const QString& itemName) {
    static const QRegularExpression separators("[,/;: ]");
    return itemName.toUpper().remove(separators);
}

QString itemName(const QString& name, const QString& parent) {
    // These two names have a fixed text only directly under HEA, and only in exactly this
    // spelling; elsewhere they are looked up like the rest.
    if (parent == "HEA" && name == "Reference number")
        return "LRN";
    if (parent == "HEA" && name == "DocumentReferenceNumber")
        return "MRN je već dodijeljen.";
    const QString wanted = comparable(name);
    // Both sides are compared in reduced form, "Commodity code" as "COMMODITYCODE", so the rows
    // are read and tested here instead of by a query condition.
    for (const Record& item : select(g2bdataitems).orderBy(g2bdataitems.uq_id).rows(db())) {
        if (comparable(item[g2bdataitems.name_en]) == wanted)
            return item[g2bdataitems.name_hr].trimmed();
    }
    return name;
}

/// "" when the error has no such element.
QString reasonOf(const XmlElement& error) {
    const XmlElement reason = error.child("ErrorReason");
    // An element that is there but empty gives "Nepoznat razlog".
    return reason && reason.text().isEmpty() ? "Nepoznat razlog" : reason.text();
}

/// Only the transit kinds show the value that customs refused beside the reason.
bool showsRefusedValue(const XmlElement& message) {
    static const QStringList kinds{"CC906A", "CC906B", "CD906A"};
    return kinds.contains(message.localName());
}

QString decodedReasonOf(const XmlElement& error, bool withRefusedValue) {
    const QString code = error.text("ErrorReason");
    // An empty code is not looked up; reasonOf() then tells an empty element from a missing one.
    const QString reason = code.isEmpty() ? reasonOf(error) : decodeErrorReason(code);
    const QString refusedValue = withRefusedValue ? error.text("OriginalAttributeValue") : QString();
    return refusedValue.isEmpty() ? reason : reason + " ==> " + refusedValue;
}

} // namespace

QString decodeErrorPointer(const QString& pointer) {
    QStringList steps;
    QString parent;
    for (const QString& part : pointer.split('.')) {
        const QString element = part.trimmed();
        if (element.isEmpty())
            continue;
        // A step is a group if it has three characters or a bracket after the third. "GDS(2)"
        // gives the name "GDS" and the index 2; "Commodity code" is neither, so it is an item
        // under "GDS".
        const bool isIndexed = element.mid(groupCodeLength, 1) == "(";
        const bool isGroup = isIndexed || element.size() == groupCodeLength;
        const QString name = isGroup ? element.left(groupCodeLength) : element;
        const int index = isIndexed ? element.mid(groupCodeLength + 1).section(')', 0, 0).toInt() : 0;

        steps << (isGroup ? groupName(name) : itemName(name, parent));
        // A missing, zero or unreadable index is 0 and adds no number.
        if (index > 0)
            steps.last() += ' ' + QString::number(index);
        // The undecoded code is kept, since itemName() compares it with "HEA".
        parent = name;
    }
    return steps.join("==>");
}

QString decodeErrorReason(const QString& code) {
    const QString rule = code.toUpper().replace("NR", "NP");
    // The code is cut to the column's width for the search only. If no text is found the whole
    // code comes back in its changed form, "nr15" as "NP15".
    const QString text = select(ntarules)
                             .columns({ntarules.domdesc})
                             .where(equals(ntarules.crule, rule.left(ntarules.crule.width)))
                             .orderBy(ntarules.uq_id)
                             .value(db())
                             .text();
    return text.trimmed().isEmpty() ? rule : text;
}

QList<Record> functionalErrors(const XmlElement& message) {
    QList<Record> rows;
    const bool withRefusedValue = showsRefusedValue(message);
    for (const XmlElement& error : message.children("FunctionalError")) {
        rows << errordesc.blankRow()
                    .set(errordesc.errortype, error.text("ErrorType"))
                    .set(errordesc.errorpointer, decodeErrorPointer(error.text("ErrorPointer")))
                    .set(errordesc.errorreason, decodedReasonOf(error, withRefusedValue));
    }
    return rows;
}

QList<Record> xmlErrors(const XmlElement& message) {
    QList<Record> rows;
    for (const XmlElement& error : message.children("XmlError"))
        rows << errordesc.blankRow().set(errordesc.errorreason, reasonOf(error));
    return rows;
}

QList<Record> listedErrors(const XmlElement& message) {
    QList<Record> rows;
    for (const XmlElement& error : message.findAll("ErrorList/Error")) {
        // The one reader that fills `itemnrref`. The element name is taken as it stands and does
        // not go through decodeErrorPointer().
        rows << errordesc.blankRow()
                    .set(errordesc.errortype, error.text("ErrorCode"))
                    .set(errordesc.itemnrref, error.text("ItemNrRef"))
                    .set(errordesc.errorpointer, error.text("ElementRefName"))
                    .set(errordesc.errorreason, error.text("Description"));
    }
    return rows;
}

} // namespace vestar
