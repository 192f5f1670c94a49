/*
 * Lets two operators write to one stored document and checks that the one whose reading has gone
 * stale is refused while the first one's work stays. Case tables drive the tests: one pairs a
 * model with its header and row tables, the other lists the roads by which a consignment is
 * changed or deleted. A fixture or the test body stores a fresh document, opens it twice in
 * separate sessions and only then lets the first side write. The refusal rests on the header's
 * docversion as it was read, so both readings must come before any write. A last check walks the
 * registry's components to see that rows of versioned documents lead to their header.
 */
#include "data/database/db.h"
#include "data/model/data_source.h"
#include "document_models.h"
#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/fulfilment/model.h"
#include "import/fulfilment/tables.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/model.h"
#include "intrastat/invoices/tables.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/tables.h"
#include "platform/sql/select.h"
#include "shipments/contracts/sources.h"
#include "shipments/contracts/tables.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/overview.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "transit/declaration/model.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"
#include "transit/guarantee_register/tables.h"

namespace vestar {
namespace {

/// A document with rows as a module keeps it: the model that its editor works with, its header and the table of the
/// rows, and a text column of a row that an operator types.
struct RowsOf {
    const char* name;
    // Called three times for a document, each time with another session: for the model that stores
    // it and for the two that read it.
    ModelMaker model;
    const Table* head;
    const Table* rows;
    // Names a column of `rows`, not of `head`: it is set through the rows' cursor and read back by
    // storedTexts.
    const char* text;
    /// What the header must have to be stored.
    Record needs = {};
    /// Reads the document of this row as the module's list opens it.
    std::function<bool(Model&, const Record& head, const Record& row)> open =
        [](Model& model, const Record& head, const Record&) { return model.dataRead(SourceRef(), head); };
};

// Built on the first call and kept for the run, so the entries do not depend on the order in which
// globals of other sources are initialised. An entry that ends after its text column takes the
// defaults: no values needed by the header, and a reading by the header's key.
const std::vector<RowsOf>& documents() {
    static const std::vector<RowsOf> all{
        {"transit item", modelOf<DeclarationModel>([] { return declarationSources(); }), &gdhead, &gditem, "goodsdesc"},
        {"import item",
         modelOf<ImportDeclarationModel>([] { return importDeclarationSources(DeclarationReader::Data); }), &aisgdhead,
         &aisgditem, "goodsdesc"},
        {"import invoice line",
         modelOf<ImportDeclarationModel>([] { return importDeclarationSources(DeclarationReader::Data); }), &aisgdhead,
         &aisinvitem, "goodsdesc"},
        {"Intrastat item", modelOf<IntrastatModel>(intrastatSources), &insthead, &institem, "goodsdesc"},
        {"Intrastat invoice line",
         modelOf<SourceInvoiceModel>(sourceInvoiceSources),
         &instinvhead,
         &instinvitem,
         "goodsdesc",
         {{"docrefnum", "R-1"}}},
        {"sanitary item", modelOf<SanitaryModel>(sanitarySources), &gdsanhead, &gdsanitem, "goodsdesc"},
        {"consignment", shipmentsOf(consolidatedReceipt), &zbpos_z, &pojpos_z, "opirobe"},
        {"consignment in the overview",
         [](DataSession& session) { return std::make_unique<OverviewModel>(session, shipmentSources(&singleReceipt)); },
         &zbpos_z,
         &pojpos_z,
         "opirobe",
         {},
         [](Model& model, const Record&, const Record& row) {
             // The overview is opened from a consignment, so the key of the shipment is derived
             // from the row and the given header key is ignored. An empty key means that no
             // shipment was found; the opening then fails instead of reading with no key.
             const Record head = static_cast<OverviewModel&>(model).headerKey(row);
             return !head.isEmpty() && model.dataRead(SourceRef(), head);
         }},
        {"contract row", modelOf<Model>(contractSources), &ugo_zagl, &ugo_sta, "tekst"},
        {"invoice line", modelOf<InvoiceModel>(invoiceSources), &invhead, &invitem, "tekst", {{"doctype", "VIR"}}},
        {"receipt line", modelOf<ReceiptModel>(receiptSources), &rcphead, &rcpitem, "tekst"},
    };
    return all;
}

/// Two operators, each with a model of their own, on a document that a third one stored with one row.
class DocumentRows : public BothEngines {
protected:
    using Work = std::function<void(const RowsOf& document, const Record& head, Model& here, Model& there)>;

    /// For each document in turn, with the key of its header.
    void eachReadByTwo(const Work& work) {
        // One office serves the whole loop, so what earlier documents stored is still there when a
        // later one runs.
        Office office{{.location = location()}};
        for (const RowsOf& document : documents()) {
            SCOPED_TRACE(document.name);
            const auto [head, row] = store(document);
            // The sessions are declared before the models that use them and so are destroyed after
            // them. With a session each, neither model works on what the other has read, and both
            // hold the version of the same stored state when `work` begins.
            DataSession hereSession, thereSession;
            const std::unique_ptr<Model> here = opened(document, hereSession, head, row);
            const std::unique_ptr<Model> there = opened(document, thereSession, head, row);
            // `work` returns nothing, as an ASSERT inside it requires. A failed ASSERT leaves only
            // this call, and the loop goes on to the next document.
            work(document, head, *here, *there);
        }
    }

    // Reads the table afresh and whole, not just the rows of the document at hand, which is why
    // the tests ask whether a text is contained and not for the exact list.
    static QStringList storedTexts(const RowsOf& document) {
        QStringList texts;
        for (const Record& row : select(*document.rows).orderBy({document.rows->uq_id}).rows(db()))
            texts.append(row.at(document.text).text());
        return texts;
    }

private:
    /// The key of the header and that of its row.
    static std::pair<Record, Record> store(const RowsOf& document) {
        // The maker and its session end with this method, before either reader is opened, so the
        // readers get the document from the database.
        DataSession session;
        const std::unique_ptr<Model> maker = document.model(session);
        EXPECT_TRUE(maker->dataAdd());
        // Has to precede the save: an invoice, for one, gets its doctype "VIR" here, while most
        // documents need nothing and assign an empty record.
        maker->cursor().assign(document.needs);
        // A model may already hold a row after its header was added. Adding another regardless
        // would give the document two, and the tests count on one.
        if (!maker->cursor(*document.rows).hasRow()) {
            EXPECT_TRUE(maker->dataAdd(*document.rows));
        }
        maker->cursor(*document.rows).set(document.text, Value("prvi unos"));
        EXPECT_TRUE(maker->dataSave()) << maker->lastError().toStdString();
        // Both keys are taken after the save, from the cursors that still stand on what was
        // stored. The row's key is a record of its uq_id alone, the form in which `open` and
        // `seek` use it.
        return {maker->getObjId(), {{"uq_id", maker->cursor(*document.rows).value("uq_id")}}};
    }

    // The session must outlive the returned model. A failed reading is recorded with EXPECT, so
    // the model is returned even then and the test goes on.
    static std::unique_ptr<Model> opened(const RowsOf& document, DataSession& session, const Record& head,
                                         const Record& row) {
        std::unique_ptr<Model> model = document.model(session);
        EXPECT_TRUE(document.open(*model, head, row)) << model->lastError().toStdString();
        // Puts the rows' cursor on the stored row, so that a later `set` in a test changes this
        // row.
        EXPECT_TRUE(model->cursor(*document.rows).seek("uq_id", row.at("uq_id")));
        return model;
    }
};
ON_BOTH_ENGINES(DocumentRows);

// Only the rows are saved here, never the header directly, yet the header's docversion has to
// move. If both read version 4, the first save leaves 5 in the database, and the second model,
// still holding 4, is refused although it too saves just a row.
TEST_P(DocumentRows, TheSecondOfTwoWhoChangeOneRowIsRefusedAndTheFirstChangeStays) {
    eachReadByTwo([](const RowsOf& document, const Record& key, Model& here, Model& there) {
        // Taken before the save, because the saving model's own copy of the version may move with
        // it.
        const Value read = here.cursor(*document.head).value("docversion");
        here.cursor(*document.rows).set(document.text, Value("Naša roba"));
        ASSERT_TRUE(here.dataSave(*document.rows)) << here.lastError().toStdString();
        // Which the exchange reads to tell whether an amendment is due.
        const Record head = select(*document.head).where(matches(key)).first(db()).value();
        // Exactly one more: a save that counted once for the row and once again for the header
        // would fail here.
        EXPECT_EQ(head.at("docversion").integer(), read.integer() + 1);
        there.cursor(*document.rows).set(document.text, Value("Tuđa roba"));
        EXPECT_FALSE(there.dataSave(*document.rows));
        // Tells a refusal for a stale version from a save that failed for some other reason; the
        // message is that of the header's table, though a row was saved.
        EXPECT_TRUE(there.lastSaveConflicted());
        EXPECT_EQ(there.lastError(), document.head->version()->conflictMessage());
        EXPECT_TRUE(storedTexts(document).contains("Naša roba"));
        EXPECT_FALSE(storedTexts(document).contains("Tuđa roba"));
    });
}

// The second model learns of the deletion only when it saves. Adding the row succeeds in its own
// memory, and the save must find that the header is gone instead of storing a row that belongs to
// no document.
TEST_P(DocumentRows, ARowAddedToADeletedDocumentIsRefusedAndNothingIsStored) {
    eachReadByTwo([](const RowsOf& document, const Record& key, Model& here, Model& there) {
        ASSERT_TRUE(here.dataDelete(*document.head, key)) << here.lastError().toStdString();
        ASSERT_TRUE(there.dataAdd(*document.rows));
        there.cursor(*document.rows).set(document.text, Value("Vijci"));
        // Announced before the save that logs it. A vanished document is logged as an error,
        // whereas the conflict in the test above announces no log entry.
        expectLoggedError(document.head->version()->goneMessage());
        EXPECT_FALSE(there.dataSave(*document.rows));
        EXPECT_EQ(there.lastError(), document.head->version()->goneMessage());
        EXPECT_FALSE(storedTexts(document).contains("Vijci"));
    });
}

/// A road by which an operator writes or deletes a consignment: a component of the shipments' factories, and what the
/// operator does there.
struct ConsignmentRoad {
    QString name;
    // Each `create` on it gives a new component, so the same road can be taken by both operators
    // with a model each.
    ComponentRef component;
    /// Reads the consignment as the component opens it.
    std::function<bool(Controller&, const Record& head, const Record& consignment)> open;
    /// Writes `text` where the road writes, or deletes.
    std::function<bool(Controller&, const Record& head, const Record& consignment, const QString& text)> act;
    /// Where the road writes.
    const Table* table = &pojpos_z;
    // Must be a column of `table`; the two are changed together, as for the road that saves the
    // header and reads back "pozicija".
    const char* column = "opirobe";
    // Such a road ignores the text it is given, and what is read back afterwards is empty because
    // the row is gone.
    bool deletes = false;
    /// It deletes the whole shipment.
    bool removesShipment = false;
    /// A list's delete reads nothing before it, so nobody's change since can refuse it.
    bool readsFirst = true;
};

// The shipment is read first, since the seek looks among the consignments that this reading
// brought. A failed reading stops at the && and the seek is not tried.
bool readShipment(Controller& component, const Record& head, const Record& consignment) {
    return component.model().dataRead(zbpos_z, head) &&
           component.model().cursor(pojpos_z).seek("uq_id", consignment.at("uq_id"));
}

// The text reaches the database only with the save. `saved` names the source to save: the
// shipment's own screens name the consignments, the overview's roads pass an empty reference.
bool changeConsignment(Controller& component, const SourceRef& saved, const QString& text) {
    component.model().cursor(pojpos_z).set(pojpos_z.opirobe, text);
    return component.model().dataSave(saved);
}

/// The roads of a shipment's own screens: its editor and its "data" component, which its list's commands use, in the
/// module of its kind or in the contracts' module, which opens a consolidated receipt's screens.
std::vector<ConsignmentRoad> shipmentRoads(const QString& module, bool withList) {
    // Captures the module by reference, which is sound because it is called only within this
    // function; the roads keep the finished strings, and their own lambdas capture nothing that
    // could end before them.
    const auto editor = [&](const QString& what) { return module + " editor " + what; };
    std::vector<ConsignmentRoad> roads{
        {editor("saves the consignment"),
         {module, "editor"},
         readShipment,
         [](Controller& component, const Record&, const Record&, const QString& text) {
             return changeConsignment(component, pojpos_z, text);
         }},
        {editor("saves its header"),
         {module, "editor"},
         readShipment,
         [](Controller& component, const Record&, const Record&, const QString& text) {
             // Changes a field of the header and none of the consignment, so `table` and `column`
             // below point to the header. It shows that a save of the header and one of a row
             // stand in each other's way.
             component.model().cursor(zbpos_z).set(zbpos_z.pozicija, text);
             return component.model().dataSave(zbpos_z);
         },
         &zbpos_z,
         "pozicija"},
        {editor("deletes the consignment and saves its header"),
         {module, "editor"},
         readShipment,
         [](Controller& component, const Record&, const Record&, const QString&) {
             // The row leaves the model first and the database with the save of the header, so the
             // shipment stays and its version rises by one.
             component.model().removeRow(pojpos_z);
             return component.model().dataSave(zbpos_z);
         },
         &pojpos_z,
         "opirobe",
         true},
        {module + " data saves the consignment",
         {module, "data"},
         readShipment,
         [](Controller& component, const Record&, const Record&, const QString& text) {
             return changeConsignment(component, pojpos_z, text);
         }},
    };
    if (withList) {
        // The three flags at the end say that it deletes, that the whole shipment goes with it,
        // and that nothing is read beforehand. Its `open` therefore just reports success, and the
        // delete works from the header's key alone.
        roads.push_back({module + " list deletes the shipment through its data component",
                         {module, "data"},
                         [](Controller&, const Record&, const Record&) { return true; },
                         [](Controller& component, const Record& head, const Record&, const QString&) {
                             return component.execTask("DELETE", head);
                         },
                         &pojpos_z,
                         "opirobe",
                         true,
                         true,
                         false});
    }
    return roads;
}

/// The roads of "Pošiljke - pregled", which holds the consignments of every kind.
std::vector<ConsignmentRoad> overviewRoads() {
    return {
        {"pojpos editor saves the consignment with its header",
         {"pojpos", "editor"},
         [](Controller& component, const Record&, const Record& consignment) {
             // The cast to a reference throws std::bad_cast if the component has another model, so
             // a changed factory shows up here and not as a wrong key.
             const Record head = dynamic_cast<OverviewModel&>(component.model()).headerKey(consignment);
             return !head.isEmpty() && readShipment(component, head, consignment);
         },
         [](Controller& component, const Record&, const Record&, const QString& text) {
             return changeConsignment(component, {}, text);
         }},
        {"pojpos data saves the consignment",
         {"pojpos", "data"},
         [](Controller& component, const Record&, const Record& consignment) {
             // Reads the consignment by its own key and no shipment. The row is asked for
             // separately, so a reading that succeeds but brings nothing does not count as opened.
             return component.model().dataRead(pojpos_z, consignment) && component.model().cursor().hasRow();
         },
         [](Controller& component, const Record&, const Record&, const QString& text) {
             return changeConsignment(component, {}, text);
         }},
        {"pojpos list deletes the consignment through its data component",
         {"pojpos", "data"},
         [](Controller&, const Record&, const Record&) { return true; },
         [](Controller& component, const Record&, const Record& consignment, const QString&) {
             // Takes the consignment's key, not the header's: the shipment remains, and so the
             // flags below give `deletes` without `removesShipment`.
             return component.execTask("DELETE", consignment);
         },
         &pojpos_z,
         "opirobe",
         true,
         false,
         false},
    };
}

/// Every road that writes or deletes a consignment of a shipment of this kind.
std::vector<ConsignmentRoad> consignmentRoads(const ShipmentKind& kind) {
    // A kind has five roads of its own and three of the overview, eight in all; the consolidated
    // receipt gets four more from the contracts' module, which makes twelve.
    std::vector<ConsignmentRoad> roads = shipmentRoads(kind.module, true);
    // Compares addresses, so `kind` has to be the shared object itself; a copy with equal contents
    // would lose the contracts' roads.
    if (&kind == &consolidatedReceipt)
        std::ranges::move(shipmentRoads("ugovori", false), std::back_inserter(roads));
    std::ranges::move(overviewRoads(), std::back_inserter(roads));
    return roads;
}

/// Two operators on one consignment of a stored shipment of each kind, each by a road of the table.
using ConsignmentRoads = BothEngines;
ON_BOTH_ENGINES(ConsignmentRoads);

// Tries every ordered pair of roads, a road with itself included, except those whose second road
// reads nothing. Two of the roads are such, so a kind with eight gives 8 x 6 = 48 pairs and the
// consolidated receipt 12 x 10 = 120.
TEST_P(ConsignmentRoads, EachWriteCountsAsAChangeOfTheShipmentAndTheSecondOfTwoIsRefused) {
    Office office{{.location = location()}};
    for (const ShipmentKind* kind : shipmentKinds) {
        const std::vector<ConsignmentRoad> roads = consignmentRoads(*kind);
        for (const ConsignmentRoad& first : roads) {
            for (const ConsignmentRoad& second : roads) {
                if (!second.readsFirst)
                    continue;
                SCOPED_TRACE((first.name + ", then " + second.name).toStdString());
                // Every pair gets a new shipment, because the first road may delete it and in any
                // case raises its version.
                DataSession makerSession;
                ShipmentModel maker(makerSession, shipmentSources(kind), *kind);
                ASSERT_TRUE(maker.dataAdd() && maker.dataAdd(pojpos_z));
                maker.cursor(pojpos_z).set(pojpos_z.opirobe, "prvi unos");
                ASSERT_TRUE(maker.dataSave()) << maker.lastError().toStdString();
                const Record head = maker.getObjId();
                const Record consignment{{"uq_id", maker.cursor(pojpos_z).value("uq_id")}};
                // Asks the database on each call and gives -1 when the header no longer exists, a
                // value that the expected version below uses for a removed shipment.
                const auto version = [&] {
                    const std::optional<Record> stored = select(zbpos_z).where(matches(head)).first(db());
                    return stored ? stored->at("docversion").integer() : -1;
                };
                // Finds the row by the key that fits the road's table. A deleted row gives a null
                // QString, which Qt compares as equal to "", so one check serves both changes and
                // deletions.
                const auto stored = [&](const ConsignmentRoad& road) {
                    const Sql row = road.table == &zbpos_z ? matches(head) : matches(consignment);
                    const std::optional<Record> found = select(*road.table).where(row).first(db());
                    return found ? found->at(road.column).text() : QString();
                };

                const Component here = first.component.create();
                const Component there = second.component.create();
                ASSERT_TRUE(here && there);
                // Both components are opened before either acts; otherwise the second would read
                // the raised version and its save would rightly pass.
                ASSERT_TRUE(first.open(*here, head, consignment) && second.open(*there, head, consignment));
                const qint64 read = version();

                // One operator's own saves one after another are never refused.
                const int changes = first.deletes ? 1 : 2;
                ASSERT_TRUE(first.act(*here, head, consignment, first.deletes ? "" : "Prvi"))
                    << here->lastError().toStdString();
                if (!first.deletes) {
                    // Saves again from the same component without reading anew, which works only
                    // if the component took over the version that its own first save raised. The
                    // text differs from the first, so there is a change to store.
                    ASSERT_TRUE(first.act(*here, head, consignment, "PRVI")) << here->lastError().toStdString();
                }
                // With version 3 read, two saves make it 5, a deleted consignment makes it 4, and
                // a removed shipment leaves none, told as -1.
                const qint64 raised = first.removesShipment ? -1 : read + changes;
                EXPECT_EQ(version(), raised);
                const QString kept = stored(first);
                EXPECT_EQ(kept, first.deletes ? "" : "PRVI");

                if (first.removesShipment)
                    expectLoggedError(zbpos_z.version()->goneMessage());
                EXPECT_FALSE(second.act(*there, head, consignment, "DRUGI"));
                // A shipment that is gone is not a conflict: the save fails with the other message
                // and the conflict flag stays down.
                EXPECT_EQ(there->model().lastSaveConflicted(), !first.removesShipment);
                EXPECT_EQ(there->model().lastError(), first.removesShipment ? zbpos_z.version()->goneMessage()
                                                                            : zbpos_z.version()->conflictMessage());
                // The refused act must leave no trace: the first road's text or deletion stands,
                // the second's text is nowhere, and the version below has not moved again.
                EXPECT_EQ(stored(first), kept);
                EXPECT_NE(stored(second), "DRUGI");
                EXPECT_EQ(version(), raised);
            }
        }
    }
}

/// Every writable source of every module's components that holds rows of a versioned document: its saves count in the
/// header's version, because the header is above it or because its table names the header. A component that holds a
/// document's rows without the header and counts them nowhere is what lets the second of two operators overwrite the
/// first unseen.
TEST(DocumentRowsOfEveryComponent, CountInTheirHeadersVersion) {
    Office office;
    // The source is a bare pointer into the component's model, so it is valid only while that
    // component lives.
    struct Reached {
        ComponentRef component;
        DataSource* source;
    };
    std::vector<Reached> reached;
    // Keeps the components alive until the second pass has used the pointers in `reached`.
    std::vector<Component> made;
    // From the layout of rows to the layout of their header, by address. It is learned from the
    // components that hold both, and then applied to those that hold the rows alone.
    std::map<const Layout*, const Layout*> headerOf;
    for (const QString& path : registry().factoryPaths()) {
        const ComponentRef named = ComponentRef::fromSourcePath(path);
        for (const QString& id : registry().makeFactory(named.module, named.factoryClass)->componentIds()) {
            const ComponentRef ref{named.module, id, named.factoryClass};
            const Component component = ref.create();
            // A factory may list a component that cannot be created here or that has no model;
            // neither has sources to check.
            if (!component || !component->hasModel())
                continue;
            for (const auto& source : component->model().dataSources()) {
                // A source without an adapter or with a read-only one is passed over, as the rule
                // is about sources that save.
                const std::optional<AdapterConfig>& adapter = source->description().adapter;
                if (!adapter || adapter->readOnly)
                    continue;
                // Only a source with a master whose header is known is entered, so a top header
                // itself is not taken for rows. `emplace` keeps the first header found for a
                // layout.
                if (DataSource* master = source->master(); master && master->header())
                    headerOf.emplace(source->description().layout, master->header()->description().layout);
                reached.push_back({ref, source.get()});
            }
            made.push_back(component);
        }
    }
    // Guards against an empty success: with nothing in the map the loop below would skip every
    // source and check nothing.
    ASSERT_TRUE(headerOf.contains(&pojpos_z) && headerOf.contains(&gditem));
    QStringList rowsAlone;
    // A second pass is needed because a component with the rows alone may come before the one that
    // shows which header they belong to.
    for (const auto& [ref, source] : reached) {
        const auto header = headerOf.find(source->description().layout);
        if (header == headerOf.end())
            continue;
        SCOPED_TRACE((ref.module + " " + ref.component + " " + source->alias()).toStdString());
        const DataSource* counted = source->header();
        // No header stands above this source, so it has to name one outside itself, and that must
        // be the same layout under which other components hold these rows.
        if (!counted) {
            rowsAlone << ref.module + " " + ref.component;
            EXPECT_EQ(source->outsideHeader(), header->second);
        } else {
            EXPECT_EQ(counted->description().layout, header->second);
        }
    }
    // The consignments' own data component, which the list's commands use, holds the consignment without its shipment.
    EXPECT_EQ(rowsAlone, QStringList{"pojpos data"});
}

using OneRowDocuments = BothEngines;
ON_BOTH_ENGINES(OneRowDocuments);

// Here the versioned row is the whole document, so version, text and conflict message belong to
// one table, and no header has to be raised on behalf of rows.
TEST_P(OneRowDocuments, TheSecondOfTwoSavesFromOneReadingIsRefused) {
    Office office{{.location = location()}};
    const struct {
        const Table* table;
        std::function<std::unique_ptr<Model>(DataSession&)> model;
        const char* text;
        // What the row must have besides its text when it is inserted directly, without a model
        // that would fill it in.
        Record numbered;
    } documents[] = {
        {&aisgdmrp, modelOf<FulfilmentModel>(fulfilmentSources), "impcustoffname", {{"docrefnum", "0000001"}}},
        {&kontroln, modelOf<Model>([] { return Sources{tableSource(kontroln).keyOnly()}; }), "depcustoffname", {}},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.table->layoutName().toStdString());
        // The values are copied before the text is added, since the case is const. The row is
        // inserted past the models, and the uq_id that comes back is the key for both readings.
        const Record key{
            {"uq_id", insertRow(db(), *document.table, Record(document.numbered).set(document.text, "Zagreb"))}};
        DataSession hereSession, thereSession;
        const std::unique_ptr<Model> here = document.model(hereSession);
        const std::unique_ptr<Model> there = document.model(thereSession);
        ASSERT_TRUE(here->dataRead({}, key) && there->dataRead({}, key));

        here->cursor().set(document.text, Value("Rijeka"));
        ASSERT_TRUE(here->dataSave()) << here->lastError().toStdString();
        there->cursor().set(document.text, Value("Split"));
        EXPECT_FALSE(there->dataSave());
        EXPECT_TRUE(there->lastSaveConflicted());
        EXPECT_EQ(there->lastError(), document.table->version()->conflictMessage());
        // Read from the database, not from a model. If the row were missing, `value` would throw
        // instead of comparing an empty text.
        EXPECT_EQ(select(*document.table).where(matches(key)).first(db()).value().at(document.text), "Rijeka");
    }
}

} // namespace
} // namespace vestar
