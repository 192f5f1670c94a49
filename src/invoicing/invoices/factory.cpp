#include "invoicing/invoices/factory.h"

#include "app/parameters/parameter_form.h"
#include "app/screens.h"
#include "framework/context/app.h"
#include "invoicing/invoices/editor.h"
#include "invoicing/invoices/editor_view.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/late_delivery.h"
#include "invoicing/invoices/list.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/printer.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/specification.h"
#include "invoicing/invoices/tables.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

/// "STORNO" reverses the invoice of the task's key, or takes its reversal back.
class InvoiceData : public DataController {
public:
    InvoiceData() {
        onTask("STORNO", [this](const Task& task) { return storno(task.parameter); });
        // Its outcome is in the invoice's fields and the notices; what it sends is no failure of the task.
        onTask("FISKAL", [this](const Task& task) {
            dynamic_cast<InvoiceModel&>(model()).doFiskal(task.parameter.value("delayeddelivery").logical());
            return true;
        });
    }

private:
    bool storno(const Record& key) {
        auto& invoices = dynamic_cast<InvoiceModel&>(model());
        if (!dataRead({}, key) || !cursor().hasRow())
            throw Error("Storno računa nije proveden: račun više ne postoji.", Error::refused);
        // Thrown, so that the operator is told why, whoever asked for the reversal.
        if (!invoices.dataStorno())
            throw Error("Storno računa nije proveden.\n" + invoices.lastError(), Error::refused);
        return true;
    }
};

class SpecificationView : public ParameterView {
public:
    SpecificationView() {
        startTime.assign(QString("00:00:00"));
        endTime.assign(now().time().toString("HH:mm:ss"));
        for (CheckField* kind : {&cash, &notCash, &payable, &notPayable})
            kind->assign(true);
        unit.assign(app().ou.accntcode);
        setFields(Form{Labelled{"period izrade", "od", startDate, startTime, "sati", "do", endDate, endTime, "sati"},
                       Labelled{"vrste računa", Row{cash, notCash, payable, notPayable}}, unit});
    }

private:
    TextField startTime{ColumnSpec(specInvParameters.starttime), {.caption = "", .mask = "99:99:99"}};
    TextField endTime{ColumnSpec(specInvParameters.endtime), {.caption = "", .mask = "99:99:99"}};
    CheckField cash{ColumnSpec(specInvParameters.cash), {.caption = "gotovinski"}};
    CheckField notCash{ColumnSpec(specInvParameters.notcash), {.caption = "bezgotovinski"}};
    CheckField payable{ColumnSpec(specInvParameters.payable), {.caption = "naplativi"}};
    CheckField notPayable{ColumnSpec(specInvParameters.notpayable), {.caption = "gratis"}};
    TextField unit{ColumnSpec(specInvParameters.ouaccntcode), {.caption = "poslovnica (šifra u računovodstvu)"}};
};

/// The invoices of a period that have a security code and no JIR go to the tax authority again, late.
class LateDeliveryView : public ParameterView {
public:
    LateDeliveryView() {
        startTime.assign(QString("00:00:00"));
        endTime.assign(now().time().toString("HH:mm:ss"));
        unit.assign(app().ou.accntcode);
        setJobFields(
            Form{Labelled{"period izrade", "od", startDate, startTime, "sati", "do", endDate, endTime, "sati"}, unit},
            "FISKAL");
    }

private:
    TextField startTime{ColumnSpec(specInvParameters.starttime), {.caption = "", .mask = "99:99:99"}};
    TextField endTime{ColumnSpec(specInvParameters.endtime), {.caption = "", .mask = "99:99:99"}};
    TextField unit{ColumnSpec(specInvParameters.ouaccntcode), {.caption = "poslovnica (šifra u računovodstvu)"}};
};

class LateDelivery : public ParameterController {
public:
    LateDelivery() {
        onTask("FISKAL", [this] {
            deliverLateInvoices(data());
            return true;
        });
    }
};

Command jir() {
    return Command::pictured("cmdfiskal", "send", "Fiskaliziraj račun").titled("JIR").sending("FISKAL");
}

/// The editor's "JIR" is offered over a locked invoice only while the invoice still has to go to the tax authority: one
/// printed or sent as an e-invoice before it was fiscalised, or one with a security code and no JIR.
bool stillToFiscalise(const Record& invoice) {
    return !invoice.value(invhead.docislocked.name).logical() || wantsFiscalisation(invoice);
}

/// "JIR" where the firm is in the fiscal regime.
Commands withFiscalisation(Commands bar, const Command& fiscalising = jir()) {
    if (app().company.infisregime)
        bar << Command("|") << fiscalising;
    return bar;
}

/// The e-invoice's buttons where the firm has an account at the service, and in test mode.
Commands withEInvoices(Commands bar) {
    if (app().testMode || !app().company.einvusr.trimmed().isEmpty())
        bar << Command("|")
            << Command::captioned("cmdeinvreload", "eRačun", "Obnovi status eRačuna").sending("EINVOICERELOAD")
            << Command::captioned("cmdeinvsend", "->eRačun", "Pošalji eRačun").sending("EINVOICESEND");
    return bar;
}

CellStyle invoiceStyle(const Record& head) {
    CellStyle style;
    if (head[invhead.docisstor])
        style.foreground = QColor(255, 0, 0);
    if (head[invhead.docislocked])
        style.background = QColor(222, 222, 222);
    return style;
}

/// The newest 200 of the operator's business unit, or of all units when it keeps no accounts.
Sources listSources() {
    Source invoices = tableSource(invhead)
                          .orderBy({descending(invhead.docdate), descending(invhead.docrefnum)})
                          .limit(200)
                          .readOnly();
    if (const QString unit = app().ou.accntcode.trimmed(); !unit.isEmpty())
        invoices.where(equals(invhead.ouaccntcode, unit));
    return {invoices};
}

class InvoiceFactory : public StandardFactory {
public:
    InvoiceFactory() : StandardFactory(invhead, "Računi") {
        data().controlledBy<InvoiceData>();
        setDocument<InvoiceModel>(invoiceSources());
        printer().controlledBy<InvoicePrinter>();
        viewer()
            .controlledBy<InvoiceList>()
            .from(listSources())
            .columns({invhead.docrefnum, invhead.customer.name, invhead.consignee.name, invhead.driver.name,
                      GridColumn(invhead.totals.totalamount).titled("Ukupno"),
                      GridColumn(invhead.kid_val).titled("Valuta"), invhead.docdate, invhead.source.gdlocrefnum,
                      GridColumn(invhead.source.gdrefnum).titled("MRN"), invhead.ouaccntcode, invhead.docisstor,
                      invhead.docislocked, invhead.einvstat})
            .rowStyle(invoiceStyle)
            .commands(withEInvoices(withFiscalisation({"cmdnew", "cmdedit", "|", "cmdreload", "|", "cmdprint", "|",
                                                       "cmdexpxml", "|", "cmddelete", "|", "cmdstorno"})))
            .linkOwn("export", "data")
            .link("printman", {"printman", "chooser"})
            .prints();
        planEditor(editor(), false);
        planEditor(addEditor("editor2", invoiceSources()), true);
        addParameterForm("specinv", "Specifikacija izdanih računa", "SPECINV").shownIn<SpecificationView>();
        plan("fisddpara")
            .controlledBy<LateDelivery>()
            .shownIn<LateDeliveryView>()
            .titled("Naknadna dostava računa poreznoj upravi");
    }

private:
    static void planEditor(ComponentPlan& plan, bool withDeclaration) {
        plan.controlledBy<InvoiceEditor>()
            .modelledBy<InvoiceModel>()
            .from(invoiceSources())
            .shownIn<InvoiceView>(withDeclaration)
            .titled("Računi")
            .commands(withFiscalisation(
                {"cmdsave", "cmdrevert", "|", Command("cmdprint").whenSaved(), "|", Command("cmdexpxml").whenSaved()},
                jir().onlyFor(stillToFiscalise)))
            .linkOwn("export", "data")
            .link("printman", {"printman", "chooser"})
            .prints();
    }
};

} // namespace

void installInvoices(Registry& registry) {
    registry.addFactory<InvoiceFactory>("invoice");
    registry.addProcedure("storeJirsInHand", [] { storeJirsInHand(); });
    addInvoicePrintFunctions(registry);
    registry.addSampleMaker(addSampleServiceInvoices);
}

} // namespace vestar
