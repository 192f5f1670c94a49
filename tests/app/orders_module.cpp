/*
 * Assembles the orders module that the tests run against and defines the fixture methods that feed
 * it. installOrders hands the tables and two factories to a registry; OrderFactory then ties
 * model, view and controllers to the order, its lines and the marks embedded in each line.
 * OrderList and the print-manager spy put what they are asked into static members of OrdersOffice,
 * where a test reads it back. The fixture's constructor resets those statics, because they outlive
 * a single test.
 */
#include "app/orders_module.h"

#include "app/parameters/parameter_form.h"
#include "app/screens.h"
#include "data/database/db.h"
#include "master/code_lists/code_and_name.h"

namespace vestar {

// The header declares both extern, which gives these const objects external linkage. Columns are
// addressed as members of exactly these two instances.
const Orders orders;
const OrderLines orderlines;

namespace {

// A layout rather than a table: its rows have no storage of their own and live inside the memo
// orderlines.marks, through the embeddedSource in OrderFactory.
struct Marks : Layout {
    Marks() : Layout("ordermarks") {}
    Text mark{this, "mark", 10, {.caption = "Oznaka"}};
};
const Marks marks;

struct OrderModel : Model {
    using Model::Model;
    // Gives a test a save that is refused on demand: false comes back only for the orders source
    // while the number is ODBIJ. For the lines and marks the first operand already decides, so the
    // number isn't read.
    bool beforeSave(DataSource& source) override { return !source.is(orders) || cursor()[orders.number] != "ODBIJ"; }
    Record getData(const DataRequest& request) override {
        return Model::getData(request).set("msgname", cursor()[orders.number]);
    }
};

struct OrderView : EditorView {
    CountryField country{orders.ctycode, orders.ctyname};
    TextField total{orders.total, {.readOnly = true}};
    Grid markGrid{marks, {.caption = "Oznake", .name = "marks", .rows = 3, .localNavigation = true}};
    // The options go in while the view is being constructed, so a test sets itemOptions before it
    // opens the editor.
    ItemFrame items{orderlines, OrdersOffice::itemOptions};

    OrderView() {
        markGrid.setColumns({GridColumn::editable(marks.mark)});
        items.setPages(
            {orderlines.itemnum, orderlines.goods, orderlines.amount},
            Column{Form{field(orderlines.goods), field(orderlines.origin), field(orderlines.amount)}, markGrid});
        items.listBar.add({"|", "cmditemreload"});
        items.editBar.add({"|", "cmdvalidateitem"});
        setContent(Tabs{Page{"pghead", "Osnovni podaci", Form{field(orders.number), field(orders.day), country, total}},
                        Page{"pgitem", "Imenovanja", items}});
    }
};

// A rule yields its finding when its predicate is true. H3 is true for every order, so each header
// check gives at least one information finding, with a long text: the repeated part alone is 13 ×
// 20 = 260 characters.
const Rule<Record> headerRules[] = {
    {"H1", [](auto& order) { return isEmpty(order[orders.day]); }, "Datum nije upisan.", Severity::Warning},
    {"H2", [](auto& order) { return isEmpty(order[orders.number]); }, "Broj je obavezan."},
    {"H3", [](auto&) { return true; },
     [](auto& order) { return "  Nalog " + order[orders.number] + QString(" je provjeren").repeated(20); },
     Severity::Information},
};

const Rule<Record> lineRules[] = {
    {"L1", [](auto& line) { return isEmpty(line[orderlines.origin]); }, "Podrijetlo je obavezno."},
};

struct OrderEditor : DocumentController {
    OrderEditor() {
        onValidate([this](CheckScope scope) {
            Findings findings;
            // Checking a single item leaves the header out; any other scope starts with it.
            if (scope != CheckScope::Item)
                findings.check(headerRules, cursor().row(), {"GLAVA"});
            const Cursor& lines = cursor(orderlines);
            // Item scope checks just the current row, wrapped in a list of one so that both
            // branches have the same type. Otherwise the lines due to be stored are checked.
            for (const Record& line : scope == CheckScope::Item ? QList{lines.row()} : itemsToStore(orderlines))
                findings.check(lineRules, line, {line[orderlines.goods], "S"});
            return findings;
        });
    }

    // Renumbers the lines from 1 without gaps and shows their new sum. After the second of three
    // lines of 10 is deleted, 1 and 3 become 1 and 2, and the total shows 20.
    void itemsChanged(const SourceRef& items) override {
        qint64 number = 0;
        cursor(items).updateAll([&](Record& line) { line.set(orderlines.itemnum, ++number); });
        viewAs<OrderView>().total.setValue(cursor(items).sum(orderlines.amount));
    }
};

struct OrderList : BrowserController {
    OrderList() {
        // Both tasks are only recorded, in the order they arrive, so a test can look at them
        // without anything being sent.
        for (const char* name : {"SENDG2B", "EXPORT_G2B"})
            onTask(name, [](const Task& task) { OrdersOffice::g2bTasks << task; });
        onTask("INFO", [this] { return exportG2b(); });
    }
};

struct OrderReport : ParameterView {
    TextField number{ColumnSpec{"number", ColumnType::Text, 10}, {.caption = "nalog"}};
    OrderReport() {
        // The rows are narrowed by the period alone, both end days included. The number typed in
        // the form travels on as a report parameter.
        setFields(Form{period(), number}, [](const Record& wanted) {
            return select(orders)
                .columns({orders.number})
                .where(between(orders.day, wanted[periodParameters.startdate], wanted[periodParameters.enddate]))
                .cursor(db());
        });
    }
};

struct OrderFactory : StandardFactory {
    OrderFactory() : StandardFactory(orders, "Nalozi") {
        setDocument<OrderModel>({tableSource(orders), itemSource(orderlines, orders),
                                 embeddedSource(marks, orderlines.marks, 2, filled(marks.mark))});
        viewer()
            .controlledBy<OrderList>()
            .from({tableSource(orders).orderBy({orders.number}).limit(3), followerSource(orderlines, orders)})
            .allRowsBox()
            .detailGrid(orderlines, "lines", {orderlines.goods, orderlines.amount})
            .addCommands({"|", "cmdprint", "cmdinfo", "|", "cmdexpg2b_cc015", "cmdexpg2b_cc415"})
            .prints({{"ORDER"}, {.formId = "EXPORTED", .recSel = false, .offeredFor = filled(orders.ctycode)}});
        editor().controlledBy<OrderEditor>().shownIn<OrderView>().addCommands(
            {"|", "cmdprint", Command("cmdvalidateall").inTestModeOnly()});
        addList("archive", {tableSource(orders)})
            .readOnly()
            .columns(gridColumns({"__recno__", "__x", "NUMBER", "nema"}));
        addParameterForm("report", "Specifikacija naloga", "SPECORDERS").shownIn<OrderReport>();
    }
};

// Registered as "printman", it takes the place of a print manager: the offer is copied into
// OrdersOffice::offered, and nothing is printed. The task must carry a PrintData as its detail.
struct PrintManagerSpy : StandardFactory {
    struct Chooser : Controller {
        Chooser() {
            onTask("CHOOSE", [](const Task& task) { OrdersOffice::offered = *task.detailAs<PrintData>(); });
        }
    };
    PrintManagerSpy() { plan("chooser").controlledBy<Chooser>(); }
};

} // namespace

void installOrders(Registry& registry) {
    registry.addTables({&orders, &orderlines});
    registry.addFactory<OrderFactory>("orders");
    registry.addFactory<PrintManagerSpy>("printman");
}

OrdersOffice::OrdersOffice() {
    g2bTasks.clear();
    offered.clear();
    itemOptions = {};
}

void OrdersOffice::addOrder(const QString& number, const QStringList& goods, const Record& more) {
    const QString guid = "guid" + number;
    const Record order{{orders.number, number}, {orders.cguid, guid}, {orders.total, 10 * goods.size()}};
    const qint64 id = insertRow(db(), orders, Record(order).merge(more));
    qint64 itemNumber = 0;
    for (const QString& name : goods) {
        // A line refers to its order twice, by the id that insertRow returned and by the guid, so
        // the order has to be inserted first.
        insertRow(db(), orderlines,
                  {{orderlines.puq_id, id},
                   {orderlines.pcguid, guid},
                   {orderlines.itemnum, ++itemNumber},
                   {orderlines.goods, name},
                   {orderlines.amount, 10}});
    }
}

QStringList OrdersOffice::storedGoods() {
    QStringList goods;
    // Sorted by key and not by itemnum, so a renumbering shows in the text, as in "2 Matice", and
    // not in the order of the list.
    for (const Record& line : select(orderlines).orderBy(orderlines.uq_id).rows(db()))
        goods << QString("%1 %2").arg(line[orderlines.itemnum]).arg(line[orderlines.goods]);
    return goods;
}

} // namespace vestar
