/*
 * Lays out the invoice on the screen and supplies the choices of its combo fields. The view's
 * constructor fills the choices, joins the line form to the item frame, and then builds the pages
 * from member fields and from fields made on the spot. InvoiceEditor recognises a changed field by
 * its address, so the fields it reacts to are members. The lock of an invoice reaches this code as
 * `docislocked`, which switches off the commands for adding and editing lines.
 */
#include "invoicing/invoices/editor_view.h"

#include "data/database/db.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

// Each choice pairs the text shown with the code stored in `knjfaktpoz`.
const QList<Choice> taxStatuses{{"Oporezivo", "00"},
                                {"Ne podliježe oporezivanju", "01"},
                                {"Oslobođeno poreza - izvoz", "02"},
                                {"Oslobođeno poreza - ostalo", "03"},
                                {"Oslobođeno poreza - tuzemstvo", "04"},
                                {"Nije porezni element", "05"}};

// The code "G" is also set by invoiceExtras for a transit declaration, so it has to stay in this
// list.
const QList<Choice> paymentCodes{
    {"GOTOVINA", "G"}, {"KARTICA", "K"}, {"ČEK", "C"}, {"TRANSAKCIJSKI RAČUN", "T"}, {"OSTALO", "O"}};

ItemFrameOptions lineFrameOptions() {
    // A locked invoice takes no line and no change of one, from either page.
    const auto unlocked = [](const Record& invoice) { return !invoice.value(invhead.docislocked.name).logical(); };
    // Lines are dropped by emptying them, so neither the bar nor a key deletes one.
    ItemFrameOptions options{
        .name = "pgitem",
        .saveItemFirst = "Snimite stavku !",
        .itemAfterPlainTask = true,
        .listCommands = {Command("cmditemnew").onlyFor(unlocked), Command("cmditemedit").onlyFor(unlocked)}};
    // The edit page's commands come with the options' defaults, so the one for a new line is
    // replaced in place and the others stay as they were.
    for (Command& command : options.editCommands) {
        if (command.name == "cmditemnew")
            command = command.onlyFor(unlocked);
    }
    return options;
}

} // namespace

QList<Choice> invoiceTypeChoices() {
    QList<Choice> choices;
    // Sorted by code although the description is shown. A type with a blank description shows its
    // code instead, so no entry appears empty.
    for (const Record& type :
         select(invtypes).columns({invtypes.sifra, invtypes.opis}).orderBy(invtypes.sifra).rows(db()))
        choices << Choice(type[invtypes.opis].trimmed().isEmpty() ? type[invtypes.sifra] : type[invtypes.opis],
                          type[invtypes.sifra]);
    return choices;
}

// Only `knjfaktpoz` needs its choices here; the other fields are initialised where they are
// declared. The second row holds the four amounts that processNote watches: typing in `iznos`
// recalculates from the gross, in `iznpor` from the tax, in `iznbp` or `porStopa` from the net.
InvoiceLineForm::InvoiceLineForm() : Container("itemeditorview"), knjfaktpoz(invitem.amounts.knjfaktpoz, taxStatuses) {
    setContent(
        Column{Form{sifra, tekst}, Row{iznbp, porStopa, iznpor, iznos}, Row{blgcode, sifpri, knjfaktpoz, mustbepayed}});
}

InvoiceView::InvoiceView(bool withDeclaration)
    : doctype(invhead.doctype, invoiceTypeChoices(), {.caption = "Vrsta računa"}),
      fispaycode(invhead.fispaycode, paymentCodes), items(invitem, lineFrameOptions()) {
    // The types are read again each time the field is entered, so one added while the view is open
    // can be chosen.
    doctype.onEnter = [this] { doctype.setItems(invoiceTypeChoices()); };
    // The name is read-only, so the operator changes it through the code.
    transMeanCode.fills(transMeanName, "opis");
    // The frame gets two pages: a list with these four columns, and `line` as the form of the
    // current line.
    items.setPages({GridColumn(invitem.amounts.sifra).titled("Šifra"), GridColumn(invitem.amounts.tekst).titled("Opis"),
                    GridColumn(invitem.amounts.iznbp).titled("Iznos bez poreza"),
                    GridColumn(invitem.amounts.iznos).titled("Iznos s porezom")},
                   line);
    // The declaration's page, when asked for, is appended after these two, so their positions are
    // the same in both variants.
    pages.addPages({firstPage(), otherPage()});
    if (withDeclaration)
        pages.addPage(declarationPage());
    setContent(
        Column{pages, Row{items, Column{Form{totalNet, totalTax, total}, field(invhead.prilozi, {.lines = 3})}}});
}

// The fields are initialised in the header, so only their arrangement is left; this panel shows no
// lines.
InvoicePanelView::InvoicePanelView() {
    setContent(Column{Form{docplace, docdate}, Row{customer, issuer}, Form{docrefnum, totalNet, total, totalTax}});
}

// Called from the constructor's body, when the member fields it places already exist. The type's
// `invtype` and the currency are read-only beside the fields that can be edited.
Page InvoiceView::firstPage() {
    return Page{"pgfirst", "Račun",
                Row{doctype, invtype, docrefnum, Labelled{"Valuta:", currcode, currname}, fispaycode},
                Row{customer, driver},
                Row{Box{"Pošiljka se nalazi  u",
                        Form{Labelled{transMeanCode.caption(), transMeanCode, transMeanName}, vehicle}},
                    Stretch{}}};
}

Page InvoiceView::otherPage() {
    // For values shown beside a labelled field: they have no caption of their own and cannot be
    // typed in.
    const auto shown = [](const DeclaredColumn& column, int width = 0) {
        return field(column, {.caption = "", .width = width, .readOnly = true});
    };
    const Box dates{"Račun", Form{Row{docdate, doctime}, field(invhead.docplace, {.width = 20}),
                                  field(invhead.purchdate), Labelled{duedays.caption(), duedays, duedate}, fltgroup}};
    // Issue and reversal each have a desk code that can be edited, followed by the type and number
    // of the cash-desk voucher, which are only shown.
    const Box cash{"Blagajna",
                   Form{Labelled{"Blagajna:", blgcode, shown(invhead.blgdoctype, 6), shown(invhead.blgdocrefnum, 12)},
                        Labelled{"Blagajna storna:", storblgcode, shown(invhead.storblgdoctype, 6),
                                 shown(invhead.storblgdocrefnum, 12)},
                        field(invhead.ouaccntcode, {.caption = "Posl. prostor"}),
                        field(invhead.devaccntcode, {.caption = "Napl. uređaj:"}), field(invhead.okdocrefnum)}};
    const Box source{"Prijava", Form{Labelled{"LRN", field(invhead.source.gdlocrefnum, {.caption = ""}),
                                              field(invhead.source.gddate, {.caption = ""})},
                                     field(invhead.source.gdrefnum)}};
    // Read-only, since these values belong to the fiscalisation and not to the operator.
    const Box fiscal{"Fiskalizacija", Form{field(invhead.fisseccode, {.width = 32, .readOnly = true}),
                                           field(invhead.fisjir, {.width = 36, .readOnly = true}),
                                           field(invhead.fisdelayeddelivery, {.readOnly = true})}};
    // The lock is displayed here but cannot be switched by hand, although the line commands depend
    // on it.
    const Box state{
        "Storno i zaključavanje",
        Form{Row{field(invhead.docisstor, {.readOnly = true}), field(invhead.docislocked, {.readOnly = true})},
             Labelled{"Storniran:", shown(invhead.stordocdate), shown(invhead.stordoctime)}}};
    return Page{
        "Pgostalo", "Ostalo",
        Row{issuer,
            Column{Form{Row{field(invhead.issuer.rep), field(invhead.issuerrepoib, {.readOnly = true})}}, fiscal}},
        Row{dates, cash, Column{source, state}}};
}

// The two party blocks are created here and are not members, so a view without this page never has
// them. The fields below include those that invoiceExtras fills: masses and value from transit,
// duty, VAT and excise from an import's debt notice.
Page InvoiceView::declarationPage() {
    return Page{
        "pgdecl", "Prijava i roba",
        Row{new TraderBlock(invhead.consignor, {"Pošiljatelj"}), new TraderBlock(invhead.consignee, {"Primatelj"})},
        Form{field(invhead.customertaxnum), field(invhead.source.totalgrossmass), field(invhead.totalnumpackages),
             field(invhead.source.totalgoodsvalue), field(invhead.goodsdesc, {.lines = 3}), field(invhead.dutyamount),
             field(invhead.vatamount), field(invhead.exciseamount)}};
}

} // namespace vestar
