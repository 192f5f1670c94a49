#include "data/database/db.h"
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
    std::function<std::unique_ptr<Model>(DataSession&)> model;
    const Table* head;
    const Table* rows;
    const char* text;
    /// What the header must have to be stored.
    Record needs = {};
    /// Reads the document of this row as the module's list opens it.
    std::function<bool(Model&, const Record& head, const Record& row)> open =
        [](Model& model, const Record& head, const Record&) { return model.dataRead(SourceRef(), head); };
};

template <class M>
std::function<std::unique_ptr<Model>(DataSession&)> modelOf(std::function<Sources()> sources) {
    return [sources](DataSession& session) { return std::make_unique<M>(session, sources()); };
}

std::function<std::unique_ptr<Model>(DataSession&)> shipmentsOf(const ShipmentKind& kind) {
    return [&kind](DataSession& session) {
        return std::make_unique<ShipmentModel>(session, shipmentSources(&kind), kind);
    };
}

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
        Office office{{.location = location()}};
        for (const RowsOf& document : documents()) {
            SCOPED_TRACE(document.name);
            const auto [head, row] = store(document);
            DataSession hereSession, thereSession;
            const std::unique_ptr<Model> here = opened(document, hereSession, head, row);
            const std::unique_ptr<Model> there = opened(document, thereSession, head, row);
            work(document, head, *here, *there);
        }
    }

    static QStringList storedTexts(const RowsOf& document) {
        QStringList texts;
        for (const Record& row : select(*document.rows).orderBy({document.rows->uq_id}).rows(db()))
            texts.append(row.at(document.text).text());
        return texts;
    }

private:
    /// The key of the header and that of its row.
    static std::pair<Record, Record> store(const RowsOf& document) {
        DataSession session;
        const std::unique_ptr<Model> maker = document.model(session);
        EXPECT_TRUE(maker->dataAdd());
        maker->cursor().assign(document.needs);
        if (!maker->cursor(*document.rows).hasRow()) {
            EXPECT_TRUE(maker->dataAdd(*document.rows));
        }
        maker->cursor(*document.rows).set(document.text, Value("prvi unos"));
        EXPECT_TRUE(maker->dataSave()) << maker->lastError().toStdString();
        return {maker->getObjId(), {{"uq_id", maker->cursor(*document.rows).value("uq_id")}}};
    }

    static std::unique_ptr<Model> opened(const RowsOf& document, DataSession& session, const Record& head,
                                         const Record& row) {
        std::unique_ptr<Model> model = document.model(session);
        EXPECT_TRUE(document.open(*model, head, row)) << model->lastError().toStdString();
        EXPECT_TRUE(model->cursor(*document.rows).seek("uq_id", row.at("uq_id")));
        return model;
    }
};
ON_BOTH_ENGINES(DocumentRows);

TEST_P(DocumentRows, TheSecondOfTwoWhoChangeOneRowIsRefusedAndTheFirstChangeStays) {
    eachReadByTwo([](const RowsOf& document, const Record& key, Model& here, Model& there) {
        const Value read = here.cursor(*document.head).value("docversion");
        here.cursor(*document.rows).set(document.text, Value("Naša roba"));
        ASSERT_TRUE(here.dataSave(*document.rows)) << here.lastError().toStdString();
        // Which the exchange reads to tell whether an amendment is due.
        const Record head = select(*document.head).where(matches(key)).first(db()).value();
        EXPECT_EQ(head.at("docversion").integer(), read.integer() + 1);
        there.cursor(*document.rows).set(document.text, Value("Tuđa roba"));
        EXPECT_FALSE(there.dataSave(*document.rows));
        EXPECT_TRUE(there.lastSaveConflicted());
        EXPECT_EQ(there.lastError(), document.head->version()->conflictMessage());
        EXPECT_TRUE(storedTexts(document).contains("Naša roba"));
        EXPECT_FALSE(storedTexts(document).contains("Tuđa roba"));
    });
}

TEST_P(DocumentRows, ARowAddedToADeletedDocumentIsRefusedAndNothingIsStored) {
    eachReadByTwo([](const RowsOf& document, const Record& key, Model& here, Model& there) {
        ASSERT_TRUE(here.dataDelete(*document.head, key)) << here.lastError().toStdString();
        ASSERT_TRUE(there.dataAdd(*document.rows));
        there.cursor(*document.rows).set(document.text, Value("Vijci"));
        expectLoggedError(document.head->version()->goneMessage());
        EXPECT_FALSE(there.dataSave(*document.rows));
        EXPECT_EQ(there.lastError(), document.head->version()->goneMessage());
        EXPECT_FALSE(storedTexts(document).contains("Vijci"));
    });
}

using OneRowDocuments = BothEngines;
ON_BOTH_ENGINES(OneRowDocuments);

TEST_P(OneRowDocuments, TheSecondOfTwoSavesFromOneReadingIsRefused) {
    Office office{{.location = location()}};
    const struct {
        const Table* table;
        std::function<std::unique_ptr<Model>(DataSession&)> model;
        const char* text;
        Record numbered;
    } documents[] = {
        {&aisgdmrp, modelOf<FulfilmentModel>(fulfilmentSources), "impcustoffname", {{"docrefnum", "0000001"}}},
        {&kontroln, modelOf<Model>([] { return Sources{tableSource(kontroln).keyOnly()}; }), "depcustoffname", {}},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.table->layoutName().toStdString());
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
        EXPECT_EQ(select(*document.table).where(matches(key)).first(db()).value().at(document.text), "Rijeka");
    }
}

} // namespace
} // namespace vestar
