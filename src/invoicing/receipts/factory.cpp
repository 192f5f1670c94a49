#include "invoicing/receipts/factory.h"

#include "app/editor/editor_controller.h"
#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "app/printing/print_controller.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "invoicing/declaration_hand_over.h"
#include "invoicing/receipts/editor.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/samples.h"
#include "invoicing/receipts/specification.h"
#include "invoicing/receipts/tables.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// A receipt prints on its type's form variant; from the list, in its type's number of copies too.
template <class Form, bool inTypesCopies>
struct PrintsByType : Form {
    PrintData setPrintConfiguration(const SourceRef& source) override {
        PrintData offers = Form::setPrintConfiguration(source);
        const QString code = this->cursor().hasRow() ? this->cursor()[rcphead.rcptype].trimmed() : QString();
        if (code.isEmpty())
            return {};
        const Record type =
            select(rcptypes).where(equals(rcptypes.sifra, code)).orderBy(rcptypes.uq_id).first(db()).value_or(Record{});
        for (PrintOffer& offer : offers) {
            if (offer.formId != "RECEIPT")
                continue;
            if (const QString variant = type.value("rcpoblid").text().trimmed(); !variant.isEmpty())
                offer.idObl = variant;
            if (inTypesCopies)
                offer.copies = std::max<int>(1, type.value("rcpcopiesnum").integer());
        }
        return offers;
    }
};

/// After "NEW" it takes a declaration handed over as {`type`, `data`: its document object} into the header, and
/// marks the receipt changed when that wrote anything.
///
/// In the lines Ctrl+N adds one, Ctrl+S saves the current one and Ctrl+R gives up its changes; the receipt stays
/// marked changed while anything else of it is not stored. A line saved in a receipt that is not yet stored waits for
/// the receipt's save. Outside the lines
/// Ctrl+N does nothing: a new receipt is started from the list.
struct ReceiptEditor : PrintsByType<EditorController, false> {
    ReceiptEditor() { ignoreKey(Qt::CTRL | Qt::Key_N); }

    bool importForm(const SourceRef&, const Record& handOver) override {
        Cursor& head = cursor();
        const Record values =
            declarationHeader(rcphead, handOver.value("type").text(), handOver.value("data").record());
        if (head.hasRow() && !values.isEmpty()) {
            head.assign(values);
            setUpdatedStatus(true, this);
        }
        return refreshForm();
    }

protected:
    bool keyPress(QKeyCombination key) override {
        static const QHash<int, QString> lineKeys{{(Qt::CTRL | Qt::Key_N).toCombined(), "NEW_ITEM"},
                                                  {(Qt::CTRL | Qt::Key_S).toCombined(), "SAVE_ITEM"},
                                                  {(Qt::CTRL | Qt::Key_R).toCombined(), "REVERT_ITEM"}};
        const QString task = lineKeys.value(key.toCombined());
        if (task.isEmpty() || !SourceRef(activeAlias()).is(rcpitem))
            return PrintsByType::keyPress(key);
        execTask(task, {{"Alias", rcpitem.cursorAlias()}});
        return true;
    }

    bool standardTask(const Task& task) override {
        if (!SourceRef(task.alias()).is(rcpitem))
            return PrintsByType::standardTask(task);
        Grid& grid = viewAs<ReceiptView>().lines.grid1;
        if (task.name == "NEW_ITEM")
            return grid.appendRow();
        if (task.name != "SAVE_ITEM" && task.name != "REVERT_ITEM")
            return PrintsByType::standardTask(task);
        const bool changed = isUpdated();
        const bool done = task.name == "SAVE_ITEM" ? saveForm(rcpitem) : revertForm(rcpitem) && refreshForm();
        // The receipt stays changed but for what the line's save stored with its totals.
        if (changed)
            setUpdatedStatus(true, this);
        settleWhenStored();
        grid.endEntry();
        return done;
    }
};

struct ReceiptList : PrintsByType<BrowserController, true> {
    bool exportForm(const SourceRef& source, const Record&) override {
        return BrowserController::exportForm(source, {{"filename", "RECEIPT"}});
    }
};

struct ReceiptPrinter : PrintController {
    void beforePrint(PrintJob& job) override {
        if (job.idObr == "SPECRCP") {
            job.startSelect = session().put(receiptSpecification(job.reportPara)).alias();
            session().put(receiptSpecificationParameterRow(job.reportPara));
            return;
        }
        PrintController::beforePrint(job);
        if (!cursor().hasRow())
            throw Error("Potvrda nije pronađena.");
        job.startSelect = rcpitem.cursorAlias();
    }
    void afterPrint(const PrintJob& job) override {
        if (job.idObr != "SPECRCP")
            return;
        session().close(receiptSpecificationRow.cursorAlias());
        session().close(receiptSpecificationParameters.cursorAlias());
    }
};

struct ReceiptFactory : StandardFactory {
    ReceiptFactory() : StandardFactory(rcphead, "Potvrde") {
        setDocument<ReceiptModel>(receiptSources());
        viewer()
            .controlledBy<ReceiptList>()
            .from(receiptListSources())
            .columns({rcphead.docrefnum, rcphead.customer.name, rcphead.consignee.name, rcphead.docdate,
                      rcphead.source.gdlocrefnum})
            .commands({"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdprint", "|", "cmdexpxml", "|", "|",
                       "cmdfirst", "cmdprev", "cmdnext", "cmdlast"})
            .prints({{"RECEIPT"}});
        editor()
            .controlledBy<ReceiptEditor>()
            .shownIn<ReceiptView>()
            .commands({"cmdsave", "cmdrevert", "|", "cmdprint"})
            .prints({{"RECEIPT"}});
        printer().controlledBy<ReceiptPrinter>();
        addParameterForm("specrcp", "Specifikacija izdanih potvrda", "SPECRCP").shownIn<ReceiptSpecificationView>();
    }
};

} // namespace

void installReceipts(Registry& registry) {
    registry.addFactory<ReceiptFactory>("receipt");
    registry.addSampleMaker(addSampleReceipts);
}

} // namespace vestar
