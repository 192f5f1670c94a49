/*
 * Prepares the session for the form that is about to be printed. beforePrint reads the
 * declaration, sets the number of sheets and, for two of the forms, chooses the cursor that the
 * print runs over. For the value statement it first builds that cursor: valueStatementRows spreads
 * the items over rows of three slots, and fillSlot writes one item into its slot of c_dv1vp.
 */
#include "import/print/printer.h"

#include "framework/codes/customs_codes.h"
#include "import/declaration/tables.h"
#include "platform/cursor/data_session.h"
#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

// Pads to three digits: 2 gives "cv002".
QString costColumn(int number) {
    return QString("cv%1").arg(number, 3, 10, QChar('0'));
}

/// The declaration's sheet holds the first item, each continuation sheet the next three.
constexpr int itemsOnContinuationSheet = 3;

/// The cost that a further element of the customs value stands for, by its type.
const QHash<QString, QString> furtherElementColumns{
    {"CV019", "cv013"}, {"CV020", "cv014"}, {"CV021", "cv015"}, {"CV022", "cv016"},
    {"CV023", "cv017"}, {"CV024", "cv018"}, {"CV025", "cv002"}, {"CV026", "cv003"},
    {"CV027", "cv004"}, {"CV028", "cv005"}, {"CV029", "cv006"}, {"CV030", "cv007"},
    {"CV031", "cv008"}, {"CV032", "cv009"}, {"CV033", "cv010"}, {"CV034", "cv011"}};

// `slot` runs from 1 to 3 within the row, `position` from 1 through the whole declaration.
void fillSlot(Record& row, int slot, int position, const Record& item) {
    const auto& i = aisgditem;
    row.set(c_dv1vp.column("rbr", slot), position);
    row.set(c_dv1vp.column("goodsvalue", slot), item[i.goodsvalue]);
    row.set(c_dv1vp.column("custvalue", slot), item[i.custvalue]);
    // The item's cv001 is not kept; its customs value is what the form asks for there.
    row.set(c_dv1vp.column("cv001", slot), item[i.custvalue]);
    // The costs must be set before the further elements, which are added to what already stands in
    // the slot.
    for (int number = 2; number <= 18; ++number)
        row.set(c_dv1vp.column(costColumn(number), slot), item[i.costs.of(costColumn(number).toLatin1().constData())]);
    const CostAmounts& costs = i.costs;
    for (const auto& [type, amount] :
         {std::pair{&costs.cvxt1type, "cvxt1"}, {&costs.cvxt2type, "cvxt2"}, {&costs.cvxt3type, "cvxt3"}}) {
        // A blank or unlisted type has no column and is skipped. CV021 with 20 raises a cv015 of 0
        // to 20; two elements of one type are both added.
        const QString column = furtherElementColumns.value(item[*type].trimmed().toUpper());
        if (column.isEmpty())
            continue;
        const Number& slotColumn = c_dv1vp.column(column, slot);
        row.set(slotColumn, row[slotColumn] + item[costs.of(amount)]);
    }
}

} // namespace

ValueStatementRow::ValueStatementRow() : Layout("c_dv1vp", "c_dv1vp") {
    for (int slot = 1; slot <= 3; ++slot) {
        const QString end = '_' + QString::number(slot);
        // Held by pointer, so the references that column() returns stay valid while the vector
        // grows.
        m_columns.push_back(std::make_unique<Number>(this, "rbr" + end, 5, 0));
        for (const char* value : {"goodsvalue", "custvalue"})
            m_columns.push_back(std::make_unique<Number>(this, value + end, 14, 2));
        for (int number = 1; number <= 18; ++number)
            m_columns.push_back(std::make_unique<Number>(this, costColumn(number) + end, 14, 2));
    }
}

const Number& ValueStatementRow::column(const QString& name, int slot) const {
    const QString wanted = name + '_' + QString::number(slot);
    for (const auto& column : m_columns) {
        if (column->name == wanted)
            return *column;
    }
    // Reached by an unknown name and by a slot outside 1 to 3.
    throw Error("Obrazac vrijednosti nema stupac " + wanted + '.');
}

const ValueStatementRow c_dv1vp;

QList<Record> valueStatementRows(const QList<Record>& items) {
    QList<Record> rows;
    for (qsizetype index = 0; index < items.size(); ++index) {
        // Five items give two rows: index 3 opens the second in slot 1 as position 4, and that
        // row's third slot stays blank.
        const int slot = static_cast<int>(index % 3) + 1;
        if (slot == 1)
            rows << c_dv1vp.blankRow();
        fillSlot(rows.last(), slot, static_cast<int>(index) + 1, items[index]);
    }
    return rows;
}

void ImportDeclarationPrinter::beforePrint(PrintJob& job) {
    // The order matters: an empty id is not read, and the header is looked at after the read has
    // filled it.
    if (job.objId.isEmpty() || !dataRead({}, job.objId) || !session()[aisgdhead].hasRow())
        throw Error("Deklaraciju nije moguće pročitati.");

    // Box 3 counts the sheets of the set: the declaration's and the continuation sheets of the later items.
    const int items = static_cast<int>(session()[aisgditem].rows().size());
    // One item or none makes a single sheet, without asking numOfForms.
    names().set("sheets", 1 + (items > 1 ? numOfForms(items, 1, itemsOnContinuationSheet) : 0));

    if (job.idObr == "INTERNAUCDBIS") {
        session()[aisgditem].first();
        job.startSelect = aisgditem.cursorAlias();
    } else if (job.idObr == "DV1VAL") {
        Cursor& rows = session().create(c_dv1vp);
        for (const Record& row : valueStatementRows(session()[aisgditem].rows()))
            rows.append(row);
        // Back to the first row, where the print starts.
        rows.first();
        job.startSelect = c_dv1vp.cursorAlias();
    }
}

} // namespace vestar
