#pragma once

#include "app/editor/editor_view.h"
#include "controls/commands/button.h"
#include "controls/containers/page_frame.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/text_field.h"
#include "controls/grid/grid.h"
#include "framework/controller/form_controller.h"
#include "intrastat/import/goods_receipts.h"
#include "master/partners/trader_block.h"

namespace vestar {

/// Whose goods receipts a retailer's workbook holds: a party of the register, whose `skr_naziv` the id keeps.
struct ReceiptOwner : Layout {
    ReceiptOwner() : Layout("receiptowner") {}
    Trader customer{this, "customer", "Kupac", {"PRINCIPAL", "naziv", "SVE_FIRM"}};
};
extern const ReceiptOwner receiptOwner;

/// The invoices of a file, each to be chosen for the import: the list that the choice page shows until a retailer's
/// workbook is read.
struct CurrnList : Layout {
    CurrnList() : Layout("currnlist") {}
    Logical ide{this, "ide", {.caption = " "}};
    Text docrefnum{this, "docrefnum", 22, {.caption = "Broj"}};
    Date docdate{this, "docdate", {.caption = "Datum"}};
    Text issuername{this, "issuername", 35, {.caption = "Izdavatelj"}};
    Text customername{this, "customername", 35, {.caption = "Kupac"}};
};
extern const CurrnList currnlist;

/// The pages of "Učitavanje računa": the format and the file, then the start of the import, or for a retailer's
/// workbook the list of its documents. A page for the lines of an invoice ("SHOWITEMS") is reached by no button.
struct SourceInvoiceImportView : EditorView {
    SourceInvoiceImportView();

    PageFrame pgframe1;
    ComboField ctldataformat;
    TextField ctldatafile;
    ComboField ctlcodelinkedto;
    ComboField ctlcatalogue;
    TraderBlock customer{
        receiptOwner.customer, {"Kupac/Prodavatelj:", false, nullptr, "Ctltrader1"}, TinRule::EoriOrOib};
    /// The file's invoices; once a retailer's workbook is read, its documents.
    Grid invoices{currnlist, {.name = "grid1", .localNavigation = true}};
    Grid lines{{.name = "grid1", .localNavigation = true}}; ///< shows no file's lines yet
};

/// Reads an invoice file for the list that opened it ("INVOICE": each invoice goes into an editor of its own, is
/// saved there and stays open) or for an open invoice ("ITEM": the lines go to that invoice, which waits unsaved).
/// A file that cannot be read, and a format that does not serve the scope, import nothing and say so.
class SourceInvoiceImportWizard : public FormController {
public:
    SourceInvoiceImportWizard();

    /// Imports go to `caller`'s "AUTOGEN" with `scope`; a list's gets new invoices instead.
    void serve(Controller& caller, const QString& scope);
    /// Choices are no unsaved work: the wizard closes without asking.
    void setUpdatedStatus(bool, Node*) override {}

private:
    SourceInvoiceImportView& form() const;
    void showPage(const QString& name);
    void chooseFile();
    bool importData();
    void importInvoices(const QList<Record>& invoices);
    bool handToCaller(const Record& invoice, const QString& scope);
    /// Reads a retailer's workbook into the documents of the second page and the lists of new codes.
    void readReceipts();
    void storeReceipts();
    /// The form of a list of new codes, kept under `key` and made again when it was closed, over the list itself as
    /// every read so far has left it.
    void showNewCodes(const Layout& list, const QString& key);
    bool getInvoices();

    std::weak_ptr<Controller> m_caller;
    QString m_scope;
    std::optional<GoodsReceiptImport> m_receipts;
};

/// Shows the wizard that `caller` keeps under "import", made on first need, serving it with `scope`.
bool showImportWizard(Controller& caller, const QString& scope);

} // namespace vestar
