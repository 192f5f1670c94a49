/*
 * Builds the trees of measures shown to the operator, one grouped by series and one by area. Both
 * get their list from `getMeasures`, sort it and hand each measure to a `NodeMaker`, which hangs
 * the duty and one node for each condition code under it. The arrangement chosen for the maker
 * sets the order of the texts and whether nodes carry a measure and condition to pick.
 * Descriptions come from look-ups that do not throw, so a text that cannot be read costs only that
 * text, while failing to read the measures ends the whole tree.
 */
#include "tariff/taric/measures/measure_tree.h"

#include "master/code_lists/tables.h"
#include "platform/sql/conditions.h"
#include "platform/values/format.h"
#include "tariff/taric/measures/preferences.h"
#include "tariff/taric/measures/reader.h"

namespace vestar {
namespace {

using Look = MeasureNode::Look;

enum class Arrangement { BySeries, ByArea };

/// " (Propisi: R1234)", or so many blanks when there is nothing to say.
QString remark(const QString& label, const QString& text, int blanks = 0) {
    return text.isEmpty() ? QString(blanks, u' ') : QString(" (%1: %2)").arg(label, text);
}

// The 27 blanks are the width of the text with two dates of ten characters: 2 + 10 + 3 + 10 + 2.
// The end date is padded so that a shorter one keeps the columns in line.
QString validityText(const Record& row) {
    if (!row[taric_mea.vsd].isValid())
        return QString(27, u' ');
    return QString(" (%1 - %2 )")
        .arg(displayDate(row[taric_mea.vsd]), displayDate(row[taric_mea.ved]).leftJustified(10));
}

// "AB:12;CD:34;;" becomes "AB12;CD34".
QString footnotesText(const Record& row) {
    QString notes = row[taric_mea.fnotes].trimmed().remove(u':');
    while (notes.endsWith(u';'))
        notes.chop(1);
    return notes;
}

// Makes the nodes of one tree. It holds a reference to the reader, which must outlive it.
class NodeMaker {
public:
    NodeMaker(TaricReader& tables, QString preference, Arrangement arrangement)
        : m_tables(tables), m_preference(std::move(preference)), m_bySeries(arrangement == Arrangement::BySeries) {}

    void addMeasure(MeasureNode& parent, const Measure& measure) {
        // The supplementary unit is a column of the list.
        if (measure.type() == "109")
            return;
        MeasureNode node{measureText(measure), lookOf(measure)};
        addDuty(node, measure.comp);
        // One node for each condition code, in the order in which the codes first occur in `cond`;
        // the duty stays ahead of them.
        for (const QList<MeasureCondition>& lines : groupedInOrder(measure.cond, &MeasureCondition::conditionCode))
            node.children.push_back(conditionNode(measure, lines));
        if (m_bySeries)
            node.measure = measure;
        parent.children.push_back(std::move(node));
    }

    QString areaText(const Measure& measure) {
        const auto area = m_tables.findOrSkip(taric_geo_zon, equals(taric_geo_zon.code, measure.area()));
        // Without a row for the area only its code is shown, and the exclusions are left out too.
        if (!area)
            return measure.area();
        return (*area)[taric_geo_zon.sigl].trimmed() + " - " + (*area)[taric_geo_zon.hr_desc].trimmed() +
               remark("Osim", measure.exclusions());
    }

private:
    Look lookOf(const Measure& measure) const {
        if (m_preference.isEmpty())
            return Look::Marked;
        // Only the type is judged here, not the area, so a type that no preference governs applies
        // under every one.
        return appliesUnderPreference(measure.type(), m_preference) ? Look::Applies : Look::Idle;
    }

    QString measureText(const Measure& measure) {
        const auto type = m_tables.findOrSkip(taric_mea_typ, equals(taric_mea_typ.code, measure.type()));
        if (!type)
            return measure.type();
        // 18 is the width of the remark with a code of four characters, " (Dod. ozn.: C999)", so a
        // measure without one keeps the columns in line.
        const QString code = remark("Dod. ozn.", measure.additionalCode(), 18);
        const QString validity = validityText(measure.row);
        QString text = measure.type() + " - " + (*type)[taric_mea_typ.hr_desc].trimmed().leftJustified(40);
        // By area, the parent node already names the area, so it is not repeated, and the validity
        // of fixed width comes before the code.
        if (m_bySeries)
            text += code + remark("Vrijedi za", areaText(measure), 18) + validity;
        else
            text += validity + code;
        return text + remark("Propisi", measure.row[taric_mea.meagenreg].trimmed()) +
               remark("Fusnote", footnotesText(measure.row));
    }

    void addDuty(MeasureNode& parent, const MeasureComponents& components) {
        if (!components.isEmpty())
            parent.children.push_back({getMeaCompTxt(m_tables, components), Look::Duty});
    }

    MeasureNode conditionNode(const Measure& measure, const QList<MeasureCondition>& lines) {
        // `groupedInOrder` opens a group only for an item it then adds, so there is always a first
        // line.
        const QString& code = lines.first().conditionCode;
        MeasureNode node{.look = Look::Condition};
        if (const auto row = m_tables.findOrSkip(taric_mea_cnd, equals(taric_mea_cnd.code, code)))
            node.text = QString("Uvjet: %1 - %2").arg(code, (*row)[taric_mea_cnd.hr_desc].trimmed());
        for (const MeasureCondition& line : lines) {
            // The reference holds only until the next `emplace_back` on `node.children`; `addDuty`
            // adds to the child's own list and does not disturb it.
            MeasureNode& child = node.children.emplace_back(MeasureNode{lineText(line), Look::Marked});
            addDuty(child, line.components);
            if (m_bySeries) {
                // A picked condition line brings its measure along, so both are known from the one
                // node.
                child.measure = measure;
                child.condition = line;
            }
        }
        return node;
    }

    QString lineText(const MeasureCondition& line) {
        const QString text =
            line.sequenceNumber + " - " +
            m_tables.describe(taric_mea_act, taric_mea_act.code, line.actionCode, taric_mea_act.hr_desc);
        if (line.certificateTypeCode.isEmpty())
            return text;
        const QString document =
            m_tables.describe(taric_cer_cod, taric_cer_cod.code, line.certificate(), taric_cer_cod.hr_desc);
        // All three texts go into one `arg` call, so a "%1" inside a description is not taken for
        // a placeholder.
        return QString("%1 ( %2 %3 )").arg(text, line.certificate().leftJustified(4), document);
    }

    TaricReader& m_tables;
    QString m_preference;
    bool m_bySeries;
};

} // namespace

MeasureNodes measureTreeBySeries(TaricReader& tables, const MeasureQuery& query, const QString& preference) {
    static const QString controlSeries = "ABNR";
    // The position in this text is both the sort order and the group: 0 to 3 are controls, and
    // from 4, the "C", on they are duties.
    static const QString allSeries = controlSeries + "CDEFGHJLQPOMKSZ";
    const auto placeOf = [](const Measure& measure) {
        // An empty series needs its own answer, because `indexOf` finds an empty text at 0 and
        // would put the measure among the controls.
        return measure.serie.isEmpty() ? -1 : allSeries.indexOf(measure.serie);
    };
    QList<Measure> measures = getMeasures(tables, query);
    // The sort must be stable to keep measures of one area together within a series.
    std::ranges::stable_sort(measures, {}, placeOf);

    MeasureNode tariff{"Tarifne mjere - stope davanja"};
    MeasureNode control{"Kontrolne mjere - ograničenja i zabrane"};
    MeasureNode other{"Ostalo", Look::Folded};
    NodeMaker maker(tables, preference, Arrangement::BySeries);
    for (const Measure& measure : measures) {
        const qsizetype place = placeOf(measure);
        // A series missing from `allSeries` has place -1 and goes to the last group: "R" at 3 is a
        // control, "C" at 4 a duty.
        maker.addMeasure(place < 0 ? other : place < controlSeries.size() ? control : tariff, measure);
    }
    return {std::move(tariff), std::move(control), std::move(other)};
}

MeasureNodes measureTreeByArea(TaricReader& tables, const QString& code, const QString& country,
                               const QString& preference) {
    QList<Measure> measures = getMeasures(tables, {.gdNomeCode = code, .ctyOrigCode = country, .withExcluded = true});
    // `groupedByArea` keeps the order of first occurrence, so this sort also sets the order of the
    // areas.
    std::ranges::stable_sort(measures, {}, [](const Measure& measure) {
        return std::tuple(measure.area(), measure.exclusions(), measure.type());
    });

    MeasureNodes areas;
    NodeMaker maker(tables, preference, Arrangement::ByArea);
    for (const QList<Measure>& ofArea : groupedByArea(measures)) {
        areas.push_back({maker.areaText(ofArea.first())});
        // A copy, because its conditions are sorted before the node is made.
        for (Measure measure : ofArea) {
            std::ranges::stable_sort(measure.cond, {}, [](const MeasureCondition& line) {
                // Compared as numbers, so that "10" comes after "2"; a sequence that is not a
                // number counts as 0.
                return std::pair(line.conditionCode, line.sequenceNumber.toInt());
            });
            // `areas.back()` is the heading pushed for this group just above.
            maker.addMeasure(areas.back(), measure);
        }
    }
    return areas;
}

} // namespace vestar
