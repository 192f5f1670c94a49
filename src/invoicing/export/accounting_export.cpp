/*
 * Offers the turnover export as a parameter form with a controller behind it. The form collects
 * period, unit and kinds of document, and its "SEND" job reaches `AccountingExport`, which asks
 * for a path and hands the parameters to `turnoverFile`. The factory ties both to the component
 * "sacolink".
 */
#include "invoicing/export/accounting_export.h"

#include "app/parameters/parameter_form.h"
#include "app/screens.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "invoicing/export/turnover.h"
#include "invoicing/invoices/tables.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

namespace vestar {
namespace {

const TurnoverParameters& chosen = turnoverParameters;

class AccountingExportView : public ParameterView {
public:
    AccountingExportView() {
        startTime.assign(QString("00:00:00"));
        // Taken once, when the form is built: opened at 14:05:09, it stays 14:05:09 until the
        // operator edits it, also for a second export from the same open form.
        endTime.assign(now().time().toString("HH:mm:ss"));
        // Only a preset: with the field cleared, `inPeriod` sets no condition on the unit and
        // takes them all.
        unit.assign(app().ou.accntcode);
        for (CheckField* kind : {&vouchers, &invoices, &creditNotes, &receipts})
            kind->assign(true);
        setJobFields(Form{Labelled{"period izrade", "od", startDate, startTime, "do", endDate, endTime}, unit,
                          Labelled{"dokumenti", Column{vouchers, invoices, creditNotes, receipts}}},
                     "SEND", AfterJob::StayOpen);
    }

private:
    TextField startTime{ColumnSpec(chosen.starttime), {.caption = "", .mask = "99:99:99"}};
    TextField endTime{ColumnSpec(chosen.endtime), {.caption = "", .mask = "99:99:99"}};
    TextField unit{ColumnSpec(chosen.ouaccntcode), {.caption = "poslovnica"}};
    CheckField vouchers{ColumnSpec(chosen.uplisp), {.caption = "uplatnice/isplatnice"}};
    CheckField invoices{ColumnSpec(chosen.inv), {.caption = "računi"}};
    CheckField creditNotes{ColumnSpec(chosen.odo), {.caption = "odobrenja po računima"}};
    CheckField receipts{ColumnSpec(chosen.rcp), {.caption = "potvrde"}};
};

/// "SEND" asks for the file and replaces it with the turnover of the parameters, only once all of it is written.
class AccountingExport : public ParameterController {
public:
    AccountingExport() {
        onTask("SEND", [this] { return send(); });
    }

private:
    bool send() {
        const QString path =
            prompts().chooseFileToSave({"Snimi podatke kao", "ops_" + today().toString("yyyyMMdd") + ".xml", "xml"});
        // Leaving the dialog without a path ends the task with the same result as a finished
        // export, before any query runs.
        if (path.isEmpty())
            return true;
        // The argument is complete before `writeFile` starts, so a query that throws leaves an
        // existing file as it was.
        writeFile(path, turnoverFile(data()));
        notify("Snimanje datoteke s prometima završeno ...");
        return true;
    }
};

struct AccountingExportFactory : StandardFactory {
    AccountingExportFactory() : StandardFactory(invhead, "Izvoz prometa u računovodstvo") {
        plan("sacolink")
            .controlledBy<AccountingExport>()
            .shownIn<AccountingExportView>()
            .titled("Izvoz prometa u računovodstvo");
    }
};

} // namespace

void installAccountingExport(Registry& registry) {
    registry.addFactory<AccountingExportFactory>("sacolink");
}

} // namespace vestar
