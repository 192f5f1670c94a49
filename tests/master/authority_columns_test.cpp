#include "data/database/db.h"
#include "framework/context/app.h"
#include "import/declaration/tables.h"
#include "inspection/sanitary/tables.h"
#include "intrastat/declaration/tables.h"
#include "invoicing/invoices/tables.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

using AuthorityColumns = BothEngines;
ON_BOTH_ENGINES(AuthorityColumns);

// What an authority, or another workstation's send, stores in a document while it is open in its editor refuses the
// editor's next save in the words of who stored what, and the operator may read the document again: it then shows
// what was stored, and saves. In each editor that writes such a document, one that the list opens and a new one that
// is saved. A status of the office's own work (a shipment's) refuses nothing: the document tests hold it.
TEST_P(AuthorityColumns, EveryEditorRefusesASaveReadBeforeTheAuthorityStoredAndShowsWhatItStored) {
    Office office{{.rows = Rows::Sample, .location = location()}};
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";
    // Without the sample invoices, whose numbers the new ones would take.
    deleteRows(db(), invitem, Sql("1 = 1"));
    deleteRows(db(), invhead, Sql("1 = 1"));
    const auto newInvoice = [](const Screen& editor) {
        editor.page("Račun").choose("doctype", "Bezgotovinski račun");
        editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
        return editor;
    };
    const auto declarationsInvoice = [&] {
        const QString lrn =
            select(gdhead).where(equals(gdhead.commrefnum, "UZ-3")).first(db()).value()[gdhead.locrefnum];
        return newInvoice(office.open("NCTS").select("LRN", lrn).press("RAČUN"));
    };
    const auto stored = [&](const Screen& list) { return list.press("cmdedit"); };
    const struct {
        const char* road;
        std::function<Screen()> open;
        const Table& table;
        const Text& place;
        QString placeField;
        const Text& authority;
        QString value;
        QString shownIn; ///< the control that shows the authority's column
        QString refusal;
    } roads[] = {
        {"ncts", [&] { return stored(office.openComponent("viewer", "ncts").select(0)); }, gdhead, gdhead.declplace,
         "declplace", gdhead.movrefnum, "26HR0000000000CUST1", "movrefnum",
         "Carina je u međuvremenu upisala MRN 26HR0000000000CUST1."},
        {"ais", [&] { return stored(office.openComponent("viewer", "ais").select(0)); }, aisgdhead, aisgdhead.declplace,
         "ctldeclplace", aisgdhead.movrefnum, "26HR0000000000CUST2", "ctlmovrefnum",
         "Carina je u međuvremenu upisala MRN 26HR0000000000CUST2."},
        {"inst", [&] { return stored(office.openComponent("viewer", "inst").select(0)); }, insthead, insthead.declplace,
         "declplace", insthead.regrefnum, "REG-2026-7", "regrefnum",
         "Carina je u međuvremenu upisala registracijski broj REG-2026-7."},
        {"gdsan", [&] { return stored(office.openComponent("viewer", "gdsan").select(0)); }, gdsanhead,
         gdsanhead.docplace, "docplace", gdsanhead.gsirefnum, "GSI-000042", "gsirefnum",
         "Sanitarna inspekcija je u međuvremenu upisala GSI broj GSI-000042."},
        {"invoice", [&] { return newInvoice(office.openComponent("viewer", "invoice").press("cmdnew")); }, invhead,
         invhead.docplace, "docplace", invhead.fisseccode, "0a1b2c3d4e5f60718293a4b5c6d7e8f9", "fisseccode",
         "Račun je u međuvremenu poslao drugi korisnik."},
        {"editor2", declarationsInvoice, invhead, invhead.docplace, "docplace", invhead.fisjir,
         "6f1c2a9e-0d4b-4e57-9a3c-1b2d3e4f5a6b", "fisjir",
         "Porezna uprava je u međuvremenu upisala JIR 6f1c2a9e-0d4b-4e57-9a3c-1b2d3e4f5a6b."},
    };
    for (const auto& [road, open, table, place, placeField, authority, value, shownIn, refusal] : roads) {
        SCOPED_TRACE(road);
        const Screen editor = open();
        editor.fill(placeField, "Vrbovec").press("cmdsave");
        ASSERT_EQ(updateRows(db(), table, {{authority, value}}, equals(place, "Vrbovec")), 1);

        editor.fill(placeField, "Sesvete");
        script().answer(refusal, "Da");
        editor.press("cmdsave");
        EXPECT_EQ(select(table).where(equals(place, "Sesvete")).count(db()), 0) << "nothing of the save is stored";
        EXPECT_EQ(editor.text(shownIn), value) << "read again, as chosen";
        editor.fill(placeField, "Sesvete").press("cmdsave");
        EXPECT_EQ(select(table).where(equals(place, "Sesvete")).count(db()), 1);
        updateRows(db(), table, {{place, "Zagreb"}}, equals(place, "Sesvete"));
        editor.close();
    }
}

/// A value of the column's type that is not empty, as an authority or a send would store it.
Value storedApart(const DeclaredColumn& column) {
    switch (column.type) {
    case ColumnType::Number: return Decimal(7);
    case ColumnType::Integer: return qint64(7);
    case ColumnType::Logical: return true;
    case ColumnType::Date: return QDate(2026, 12, 1);
    case ColumnType::DateTime: return QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    default: return QString("9");
    }
}

// A copy is a new document: whatever customs, the inspectorate, a send or a status stored in the one copied stays
// behind, every column that the table declares written apart, also one declared after the copy was written. Only the
// import declaration's logistic status goes with its copy, as its items' do.
TEST_P(AuthorityColumns, EveryCopyLeavesBehindWhatWasWrittenApartFromTheSave) {
    Office office{{.rows = Rows::Sample, .location = location()}};
    const struct {
        const char* module;
        const Table& table;
        const char* notice = nullptr;                 ///< that the copy tells
        std::vector<const DeclaredColumn*> kept = {}; ///< of the header, or of its items
    } copies[] = {{"ncts", gdhead, "imenovanja"},
                  {"ais", aisgdhead, nullptr, {&aisgdhead.logstatcode, &aisgditem.logstatcode}},
                  {"inst", insthead},
                  {"gdsan", gdsanhead}};
    for (const auto& [module, table, notice, kept] : copies) {
        SCOPED_TRACE(module);
        const auto isKept = [&](const DeclaredColumn* column) { return std::ranges::count(kept, column) > 0; };
        Record apart;
        for (const DeclaredColumn* column : table.declaredColumns()) {
            if (column->options().writtenApart || isKept(column))
                apart.set(column->name, column->fit(storedApart(*column)));
        }
        ASSERT_FALSE(apart.isEmpty());
        ASSERT_GT(updateRows(db(), table, apart, Sql("1 = 1")), 0);
        for (const DeclaredColumn* column : kept) {
            const auto& rows = dynamic_cast<const Table&>(column->layout());
            if (&rows != &table) {
                ASSERT_GT(updateRows(db(), rows, {{column->name, storedApart(*column)}}, Sql("1 = 1")), 0);
            }
        }
        const Screen list = office.openComponent("viewer", module).select(0);
        if (notice)
            script().expectMessage(notice);
        list.press("cmdclone").press("cmdsave").close();
        const Record copy = select(table).orderByDescending(table.uq_id).first(db()).value();
        for (const QString& name : apart.names()) {
            if (isKept(table.findColumn(name)))
                EXPECT_EQ(copy.at(name), apart.at(name)) << qPrintable(name);
            else
                EXPECT_TRUE(isEmpty(copy.at(name))) << qPrintable(name) << " = " << qPrintable(copy.at(name).text());
        }
        for (const DeclaredColumn* column : kept) {
            const auto& rows = dynamic_cast<const Table&>(column->layout());
            if (&rows == &table)
                continue;
            const QList<Record> copied = select(rows).where(equals(rows.pcguid, copy[table.cguid])).rows(db());
            ASSERT_FALSE(copied.isEmpty());
            for (const Record& row : copied)
                EXPECT_EQ(row.at(column->name), column->fit(storedApart(*column)))
                    << qPrintable(column->qualifiedName());
        }
        list.close();
    }
}

} // namespace
} // namespace vestar
