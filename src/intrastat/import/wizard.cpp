/*
 * Takes a retailer's workbook or an invoice file from the choice of format to stored invoices, as
 * pages whose buttons send the tasks registered in the constructor. A workbook is read on NEXT
 * into the session's cursors and stored on IMPORT, with m_receipts carrying the reader from one
 * step to the other. For the other formats NEXT only turns the page, and IMPORT opens the file.
 * What happens to the result depends on the scope given to serve: "ITEM" hands it to the caller's
 * AUTOGEN, while otherwise each invoice gets an editor of its own. The caller must therefore be
 * set before the wizard is shown, as showImportWizard does.
 */
#include "intrastat/import/wizard.h"

#include "app/commands/command_bar.h"
#include "controls/fields/format_choices.h"
#include "framework/component/component.h"
#include "framework/messages/messages.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/import/ir001.h"
#include "intrastat/import/line_files.h"
#include "intrastat/import/new_codes.h"
#include "master/articles/article_view.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

#include <QFileInfo>
#include <QTabBar>

namespace vestar {
namespace {

constexpr char failed[] = "Učitavanje nije uspjelo";

// Decides the path through importData. Invoices gives whole invoices to a list but only lines to
// an open invoice; Lines is refused without an open invoice before the file is opened; Declaration
// is read first and then refused by handToCaller if no invoice is open; Receipts is refused for an
// open invoice.
enum class Reads { Invoices, Lines, Declaration, Receipts };

/// A format of the list "Oblik zapisa". A reader of lines serves only an open invoice.
struct Format {
    QString label;
    QString id;
    QString extension;
    Reads reads;
    std::function<Record(const QString& path)> lines; ///< for those that read lines
};

// Built at the first call and kept for the whole run, so that the choices in the view and the
// lookups in the wizard use the same entries. The Receipts entry has an empty reader: importData
// returns from that case before it would call lines, and a new format of another kind needs a
// reader here.
const QList<Format>& formats() {
    static const QList<Format> all{
        {"Zuv XML datoteka v1.0", "Zuv_XML_v_1_0", "xml", Reads::Invoices,
         [](const QString& path) { return readLinesXml(*openToRead(path), path); }},
        {"Zuv CSV datoteka v1.0", "Zuv_CSV_v_1_0", "csv", Reads::Lines, readCommaLines},
        {"Zuv CSV+; datoteka v1.0", "Zuv_CSV_SC_v_1_0", "csv", Reads::Lines, readSemicolonLines},
        {"Zuv DBF datoteka v1.0", "Zuv_DBF_v_1_0", "dbf", Reads::Lines, readDbfLines},
        {"KORVA", "KORVA_TXT_1", "txt", Reads::Lines, readKorvaLines},
        {"PELMA", "PELMA_XLS_1", "xls", Reads::Lines, readPelmaLines},
        {"IR001", "IR001_XML_1", "xml", Reads::Declaration,
         [](const QString& path) { return readIr001(*openToRead(path), path); }},
        {"Trolden - primitci", "TROLD_XLS_1", "xls", Reads::Receipts, {}},
    };
    return all;
}

QList<Choice> catalogues() {
    QList<Choice> choices = catalogueChoices();
    // removeFirst may not be called on an empty list, which is what remains if there are no
    // choices at all.
    if (!choices.isEmpty())
        choices.removeFirst(); // a catalogue is always chosen
    return choices;
}

std::vector<GridColumn> invoiceColumns() {
    const CurrnList& i = currnlist;
    return {GridColumn::editable(i.ide), i.docrefnum, i.docdate, i.issuername, i.customername};
}

// These replace invoiceColumns in the same grid once readReceipts has filled the documents, so
// they must name columns of curimptrold2, the cursor the grid is bound to at that moment.
std::vector<GridColumn> receiptColumns() {
    const CurImpTrold2& r = curimptrold2;
    return {r.doproc,
            GridColumn::editable(r.imported),
            GridColumn::editable(r.doctype),
            r.invrefnum,
            r.dlvdate,
            r.procdate,
            r.totalnumitems,
            r.totalnettomass,
            r.totalamount};
}

} // namespace

const ReceiptOwner receiptOwner;
const CurrnList currnlist;

// Each button only sends a task name, so a name changed here must be changed in the wizard's
// constructor too. "IMPORT" stands on two pages, the document list for a workbook and the last
// page for the other formats, and both reach importData.
SourceInvoiceImportView::SourceInvoiceImportView()
    : ctldataformat(ColumnSpec{"dataformat", ColumnType::Text, 20}, formatChoices(formats()),
                    {.caption = "Oblik zapisa"}),
      ctldatafile(ColumnSpec{"datafile", ColumnType::Text, 254}, {.caption = "Datoteka", .width = 50}),
      ctlcodelinkedto(ColumnSpec{"goodscodesource", ColumnType::Text, 1}, {"", {"Dobavljač", "S"}, {"Katalog", "C"}},
                      {.caption = "Izvor šifra artikala :"}),
      ctlcatalogue(ColumnSpec{"catalogue", ColumnType::Text, 10}, catalogues(), {.caption = "Katalog:"}) {
    Button* choose = commandButton(Command::captioned("cmdchoose", "Odabir").sending("CHOOSEFILE"));
    invoices.setColumns(invoiceColumns());
    pgframe1.addPages(
        {Page{"pgfilecho", "", "Odaberite način učitavanja računa",
              Form{ctldataformat, Row{ctldatafile, choose}, ctlcodelinkedto, customer, ctlcatalogue}, Stretch{},
              Row{Stretch{}, commandButton(Command::captioned("Cmdnext1", "Nastavi").sending("NEXT")),
                  commandButton(Command::captioned("Cmdcancel1", "ODUSTANI").sending("CANCEL"))}},
         Page{"pginvcho", "", "Odaberite račun koji želite učitati", invoices,
              Row{commandButton(
                      Command::captioned("cmdnewissuers", "Dobav.", "Novi dobavljači").sending("SHOWNEWB2BPARTNERS")),
                  commandButton(
                      Command::captioned("cmdnewarticles", "Artikli", "Novi artikli").sending("SHOWNEWARTICLES")),
                  Stretch{}, commandButton(Command::captioned("Cmdnext1", "Učitaj račun").sending("IMPORT")),
                  commandButton(Command::captioned("Odaberi", "Prethodno").sending("GETIMPORTDATASOURCE")),
                  commandButton(Command::captioned("Cmdcancel1", "ODUSTANI").sending("CANCEL"))}},
         Page{"pgitemcho", "", "Stavke računa koje se učitavaju", lines,
              Row{Stretch{}, commandButton(Command::captioned("Cmdnext1", "Nastavi").sending("GOFINISH")),
                  commandButton(Command::captioned("Odaberi", "Prethodno").sending("GETIMPORTDATASOURCE")),
                  commandButton(Command::captioned("Cmdcancel1", "ODUSTANI").sending("CANCEL"))}},
         Page{"pgfinish", "", Stretch{},
              Row{Stretch{}, commandButton(Command::captioned("cmdImport", "Učitaj račune").sending("IMPORT")),
                  commandButton(Command::captioned("cmdprev", "Prethodno").sending("GETIMPORTDATASOURCE")),
                  commandButton(Command::captioned("Cmdcancel1", "ODUSTANI").sending("CANCEL"))}}});
    // With the tabs hidden, the pages change through showPage, so that NEXT can pick the page by
    // format.
    pgframe1.tabBar()->hide();
    setContent(Column{pgframe1});
}

SourceInvoiceImportWizard::SourceInvoiceImportWizard() {
    setPlacement(Placement::Window);
    // The cursors start empty and must exist before a task runs, because readReceipts,
    // storeReceipts and the forms of new codes look them up in this session without creating them.
    for (const Layout* list :
         std::initializer_list<const Layout*>{&currnlist, &curimptrold2, &curnewb2bpartners, &curnewarticles})
        session().create(*list);
    // The comma runs showPage and then yields true as the outcome of the task.
    onTask("GETIMPORTDATASOURCE", [this](const Task&) { return showPage("pgfilecho"), true; });
    onTask("SHOWITEMS", [this](const Task&) { return showPage("pgitemcho"), true; });
    onTask("GOFINISH", [this](const Task&) { return showPage("pgfinish"), true; });
    // A workbook has to be read now, since its documents are listed before they are stored. Any
    // other format goes to the last page with its file still unopened, and without a format the
    // page stays where it is.
    onTask("NEXT", [this](const Task&) {
        const Format* format = formatOf(formats(), form().ctldataformat.value().text());
        if (format && format->reads == Reads::Receipts)
            return getInvoices();
        if (format)
            showPage("pgfinish");
        return true;
    });
    onTask("GETINVOICES", [this](const Task&) { return getInvoices(); });
    onTask("SHOWNEWB2BPARTNERS",
           [this](const Task&) { return showNewCodes(curnewb2bpartners, "b2bpartnersview"), true; });
    onTask("SHOWNEWARTICLES", [this](const Task&) { return showNewCodes(curnewarticles, "newarticlesview"), true; });
    onTask("CHOOSEFILE", [this](const Task&) { return chooseFile(), true; });
    onTask("IMPORT", [this](const Task&) { return importData(); });
    // Cancelling closes the wizard; what it was told stays for the next opening by its caller.
    onTask("CANCEL", [this](const Task&) { return exitForm(); });
}

// Called at each opening, because the wizard is kept between openings. The weak pointer keeps the
// wizard from holding its caller alive, so each use has to lock it and cope with a caller that is
// gone.
void SourceInvoiceImportWizard::serve(Controller& caller, const QString& scope) {
    m_caller = caller.weak_from_this();
    m_scope = scope;
}

SourceInvoiceImportView& SourceInvoiceImportWizard::form() const {
    return viewAs<SourceInvoiceImportView>();
}

void SourceInvoiceImportWizard::showPage(const QString& name) {
    form().pgframe1.activate(name);
    refreshForm();
}

void SourceInvoiceImportWizard::chooseFile() {
    form().ctldatafile.assign(chooseFormatFile(formatOf(formats(), form().ctldataformat.value().text())));
}

// Returns false when nothing was taken in because of the scope, a read failure or a refusal by the
// caller. Without a chosen format it does nothing and returns true.
bool SourceInvoiceImportWizard::importData() {
    const Format* format = formatOf(formats(), form().ctldataformat.value().text());
    const QString path = form().ctldatafile.value().text().trimmed();
    if (!format)
        return true;
    const bool intoInvoice = m_scope == "ITEM";
    // Comes before any reading, since NEXT has already read the workbook and storeReceipts works
    // from the session's rows.
    if (format->reads == Reads::Receipts) {
        if (intoInvoice) {
            messageBox2("Primitci se učitavaju kao novi računi s popisa računa, pa ništa nije učitano.",
                        mb::exclamation);
            return false;
        }
        storeReceipts();
        return true;
    }
    if (format->reads == Reads::Lines && !intoInvoice) {
        messageBox2("Ovaj se oblik zapisa učitava u otvoreni račun, pa ništa nije učitano.", mb::exclamation);
        return false;
    }
    // At most one of the two is filled, and that decides below between the hand-over to the caller
    // and the editors. An Invoices file fills invoices for a list but lines for an open invoice.
    Record lines;
    QList<Record> invoices;
    QStringList refused;
    // The whole file is read into locals before anything is handed on, so a file that fails
    // halfway changes no invoice.
    const std::optional<QString> told = attemptTelling(failed, [&] {
        if (format->reads == Reads::Invoices && !intoInvoice) {
            ReadInvoices file = readInvoicesXml(*openToRead(path), path);
            invoices = file.invoices;
            refused = file.refused;
        } else {
            lines = format->lines(path);
        }
    });
    if (told) {
        messageBox2(*told, mb::stop);
        return false;
    }
    // Refused invoices are only told; the others from the same file go on to be imported.
    if (!refused.isEmpty())
        messageBox2("Nisu učitani:\n" + refused.join('\n'), mb::exclamation);
    if (!lines.isEmpty()) {
        // A declaration gives header values too.
        if (!handToCaller(lines, format->reads == Reads::Declaration ? "INVOICE" : "ITEM")) {
            // In a list's scope handToCaller returns false without asking the caller, so the
            // reason is given here. An open invoice's AUTOGEN tells its own refusal, for example
            // when the lines would pass 9999.
            if (!intoInvoice)
                messageBox2("Ništa nije učitano: ovaj se oblik zapisa učitava u otvoreni račun.", mb::exclamation);
            return false;
        }
        noticeWhatWasRead(1, lines.value(linesMember).records().size());
        return true;
    }
    importInvoices(invoices);
    qsizetype lineCount = 0;
    for (const Record& invoice : invoices)
        lineCount += invoice.value(linesMember).records().size();
    noticeWhatWasRead(invoices.size(), lineCount);
    return true;
}

// One invoice that fails does not stop the rest: its number and reason are collected, and a single
// message lists them after the loop.
void SourceInvoiceImportWizard::importInvoices(const QList<Record>& invoices) {
    Unstored unsaved;
    const Component list = m_caller.lock();
    for (const Record& invoice : invoices) {
        const Component editor = doCompFactory("editor", "factory", "instinvoice");
        auto* form = dynamic_cast<FormController*>(editor.get());
        if (!form)
            continue;
        // The list follows each save, as it does that of its own editor.
        if (list)
            list->links().hold("new", editor);
        // The order matters: AUTOGEN refuses an editor without a header row, which NEW has to
        // supply. The || stops at the first step that fails, so an invoice that was not taken over
        // is not saved.
        if (!form->execTask("NEW") || !form->execTask("AUTOGEN", {{"data", invoice}, {"importscope", "INVOICE"}}) ||
            !form->execTask("SAVE"))
            unsaved.took(invoice.value(curinvhead.docrefnum.name).text(),
                         form->lastError().isEmpty() ? "Podaci nisu snimljeni." : form->lastError(),
                         form->lastOutcomeUnknown());
        // Runs after a failure too, so that an unsaved invoice is also put before the operator.
        showFilled(*form);
    }
    if (!unsaved.isEmpty())
        messageBox2(unsaved.toldUnder("Nisu snimljeni računi:"), mb::exclamation);
}

// Hands over nothing if the caller is gone or is not an open invoice. On success the caller is
// shown with its new values, still unsaved.
bool SourceInvoiceImportWizard::handToCaller(const Record& invoice, const QString& scope) {
    const Component caller = m_caller.lock();
    if (!caller || m_scope != "ITEM")
        return false;
    if (!caller->execTask("AUTOGEN", {{"data", invoice}, {"importscope", scope}}))
        return false;
    showFilled(*caller);
    return true;
}

bool SourceInvoiceImportWizard::getInvoices() {
    // If the path names no file, nothing is read and the page opens with what the cursor already
    // holds.
    if (QFileInfo::exists(form().ctldatafile.value().text().trimmed()))
        readReceipts();
    showPage("pginvcho");
    return true;
}

// The workbook is read before documents.clear(), so a file that cannot be read leaves the earlier
// documents and m_receipts as they were.
void SourceInvoiceImportWizard::readReceipts() {
    const std::optional<QString> told = attemptTelling(failed, [&] {
        GoodsReceiptImport receipts(form().customer.fldId.value().text(), form().ctlcatalogue.value().text());
        receipts.read(form().ctldatafile.value().text());
        Cursor& documents = session()[curimptrold2];
        documents.clear();
        for (const Record& row : receipts.documents())
            documents.append(row);
        documents.first();
        // Only the first workbook rebinds the grid; later reads refill the same cursor and leave
        // the grid's columns alone.
        if (form().invoices.boundAlias() != curimptrold2.cursorAlias()) {
            form().invoices.configure({curimptrold2.cursorAlias(), receiptColumns()});
            form().invoices.toFirstColumn();
        }
        // The lists keep what earlier reads found.
        QList<Record> partners = session()[curnewb2bpartners].rows();
        QList<Record> articles = session()[curnewarticles].rows();
        // addNewCodes gets the known rows together with the new ones, and only the tail is
        // appended to the session. With 3 known partners and 2 found, the list grows to 5 and
        // mid(3) gives the 2. This needs new rows to be put at the end, with the known ones left
        // in place; refilling the cursors instead would disturb rows the operator may be
        // completing.
        const qsizetype knownPartners = partners.size(), knownArticles = articles.size();
        receipts.addNewCodes(partners, articles);
        for (const Record& row : partners.mid(knownPartners))
            session()[curnewb2bpartners].append(row);
        for (const Record& row : articles.mid(knownArticles))
            session()[curnewarticles].append(row);
        // Moved last, so that m_receipts is replaced only once the documents and codes of this
        // read are in the session.
        m_receipts = std::move(receipts);
    });
    if (told)
        messageBox2(*told, mb::stop);
}

void SourceInvoiceImportWizard::showNewCodes(const Layout& list, const QString& key) {
    if (!m_receipts)
        return; // nothing has been read yet
    Component shown = links().find(key);
    if (!shown) {
        // Compares addresses, not contents: the caller must pass the global curnewarticles itself,
        // as a copy would open the partners' form.
        shown = &list == &curnewarticles ? newArticlesForm(*this) : newPartnersForm(*this);
        links().link(key, shown);
    }
    // A form that was already open gets refreshed too, so that rows added by a later read show.
    shown->refreshForm();
    shown->show();
}

void SourceInvoiceImportWizard::storeReceipts() {
    if (!m_receipts)
        return;
    Cursor& documents = session()[curimptrold2];
    QList<Record> rows = documents.rows();
    QList<bool> importedBefore;
    // Remembered before the store, so that rows already marked as imported are not counted again
    // at the end.
    for (const Record& row : rows)
        importedBefore << row[curimptrold2.imported];
    Unstored unstored;
    // The lambda runs while the argument is evaluated, so unstored already holds what store
    // returned when took is called. If store fails as a whole, the assignment does not happen and
    // the failure is entered under the general heading.
    unstored.took("Učitavanje nije uspjelo", failureOf([&] { unstored = m_receipts->store(rows); }));
    // The rows are written back whether or not all were stored, so that the list shows the marks
    // as they stand after the attempt.
    documents.clear();
    for (const Record& row : rows)
        documents.append(row);
    documents.first();
    refreshForm();
    // No editor stored these, so the list that they belong to is read again here.
    if (const Component list = m_caller.lock(); list && m_scope == "INVOICE")
        list->execTask("RELOAD");
    if (!unstored.isEmpty())
        messageBox2(unstored.toldUnder("Nisu snimljeni računi:"), mb::exclamation);
    // Counts rows whose mark changed during the store. Marks of yes, no, no that become yes, yes,
    // no give one stored document, with the second row's number of items as the lines.
    qsizetype stored = 0;
    Decimal lines;
    for (qsizetype at = 0; at < rows.size(); ++at) {
        if (rows[at][curimptrold2.imported] && !importedBefore[at]) {
            ++stored;
            lines += rows[at][curimptrold2.totalnumitems];
        }
    }
    noticeWhatWasRead(stored, lines.toInteger());
}

bool showImportWizard(Controller& caller, const QString& scope) {
    const Component component = caller.links().obtain("import");
    auto* wizard = dynamic_cast<SourceInvoiceImportWizard*>(component.get());
    if (!wizard)
        return false;
    // Must precede show and be repeated each time, since a kept wizard still holds the scope of
    // its last opening.
    wizard->serve(caller, scope);
    wizard->show();
    return true;
}

} // namespace vestar
