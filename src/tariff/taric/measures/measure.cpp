/*
 * Finds the measures that concern a goods code and a country, and reads their stored duty and
 * condition texts. `getMeasures` lets the query narrow the rows by code, area, type and additional
 * code, then drops in memory what the query cannot settle: other countries, exclusions and the
 * direction of trade. Only the rows that remain have their texts parsed. The tables are read
 * through `rows`, so a failed read ends in an Error and not in a shorter list.
 */
#include "tariff/taric/measures/measure.h"

#include "platform/sql/conditions.h"
#include "platform/xml/xml_document.h"
#include "tariff/taric/measures/reader.h"

namespace vestar {
namespace {

// The misspelt element names are those of the stored data.
MeasureCondition readCondition(const XmlElement& line) {
    MeasureCondition condition{line.text("conditionCode"), line.text("compnentSequenceNumber"),
                               line.text("certificateTypeCode"), line.text("certificateCode"), line.text("actionCode")};
    for (const XmlElement& part : line.children("measureConditionComponents/*")) {
        condition.components << MeasureComponent{part.text("dutyExpressionId"), part.text("dutyAmount"),
                                                 part.text("monetaryUnitCode"), part.text("measurmentUnitCode"),
                                                 part.text("measurementUnitQualifierCode")};
    }
    return condition;
}

// "0203191100" asks for "0200000000", "0203000000", "0203190000" and itself. A shorter code is
// filled up with zeros, which only repeats values in the list.
Sql onCodeOrAbove(const QString& code) {
    QList<Value> codes;
    for (const int digits : {2, 4, 6, 8, 10})
        codes << code.left(digits).leftJustified(10, u'0');
    return code.isEmpty() ? Sql() : isIn(taric_mea.gdnomecode, codes);
}

// The groups of the country and the country itself. For a country in no group the area is left
// open, and `concerns` later removes the measures of other countries.
Sql inAreasOf(TaricReader& tables, const QString& country) {
    if (country.isEmpty())
        return {};
    QList<Value> groups;
    for (const Record& membership : tables.rows(taric_geo_zon_cmp, equals(taric_geo_zon_cmp.ctycode, country)))
        groups << membership[taric_geo_zon_cmp.geoid];
    return groups.isEmpty() ? Sql() : isIn(taric_mea.geoarea, groups << country);
}

Sql equalsIfGiven(const Text& column, const QString& value) {
    return value.isEmpty() ? Sql() : equals(column, value);
}

bool concerns(const Measure& measure, const QString& country, bool withExcluded) {
    // An area of two characters is a single country, a longer one a group. `withExcluded` brings
    // back measures that exclude the country, never those of another country.
    const bool isAnotherCountry = measure.area().size() == 2 && measure.area() != country;
    return country.isEmpty() || (!isAnotherCountry && (withExcluded || !measure.exclusions().contains(country)));
}

bool serves(const Record& type, GoodsFlow flow) {
    return flow == GoodsFlow::Both || type[flow == GoodsFlow::Import ? taric_mea_typ.imp : taric_mea_typ.exp];
}

} // namespace

QList<MeasureCondition> getMeaCond(const QString& xml) {
    QList<MeasureCondition> conditions;
    // An empty text is not a well-formed document, so it must not reach the parser.
    if (xml.trimmed().isEmpty())
        return conditions;
    for (const XmlElement& line : XmlDocument::fromText(xml, "Uvjeti TARIC mjere").root().children("measureCondition"))
        conditions << readCondition(line);
    return conditions;
}

QList<QList<Measure>> groupedByArea(const QList<Measure>& measures) {
    // The slash keeps area and exclusions apart in the key, so that different pairs do not run
    // together into the same text.
    return groupedInOrder(
        measures, [](const Measure& measure) -> QString { return measure.area() + u'/' + measure.exclusions(); });
}

QList<Measure> getMeasures(TaricReader& tables, const MeasureQuery& query) {
    const QString code = query.gdNomeCode.trimmed();
    const QString country = query.ctyOrigCode.trimmed();
    if (code.isEmpty() && query.meaCode.isEmpty())
        return {};

    // Read once, so that the loop below needs no query for each measure.
    QHash<QString, Record> types;
    for (const Record& type : tables.rows(taric_mea_typ))
        types.insert(type[taric_mea_typ.code], type);

    const Sql wanted =
        onCodeOrAbove(code) && inAreasOf(tables, country) && equalsIfGiven(taric_mea.meatype, query.meaCode) &&
        equalsIfGiven(taric_mea.addcodtyp, query.addCodTyp) && equalsIfGiven(taric_mea.addcod, query.addCod);
    QList<Measure> stored;
    for (const Record& row : tables.rows(taric_mea, wanted))
        stored << Measure{row};

    QList<Measure> found;
    // Grouping moves measures of one area and the same exclusions next to each other; callers that
    // sort stably keep this order among equals.
    for (const QList<Measure>& ofArea : groupedByArea(stored)) {
        for (Measure measure : ofArea) {
            const auto type = types.constFind(measure.type());
            const bool isKnown = type != types.cend();
            // A type that the table lacks cannot be judged by direction: its measure is kept, with
            // an empty series.
            if (!concerns(measure, country, query.withExcluded) || (isKnown && !serves(*type, query.flow)))
                continue;
            measure.serie = isKnown ? (*type)[taric_mea_typ.serie] : QString();
            measure.comp = getMeaComp(measure.row[taric_mea.meacomp]);
            measure.cond = getMeaCond(measure.row[taric_mea.meacond]);
            found << measure;
        }
    }
    return found;
}

} // namespace vestar
