/*
 * Prepares the cursors that a print job reads and closes the journal's afterwards. A job whose
 * `idObr` is "BLGPROM" gets a freshly computed journal; any other is taken as a single voucher,
 * read by its `objId`.
 */
#include "invoicing/cash_desk/printer.h"

#include "invoicing/cash_desk/journal.h"
#include "invoicing/cash_desk/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"

namespace vestar {

void VoucherPrinter::beforePrint(PrintJob& job) {
    if (job.idObr == "BLGPROM") {
        const CashJournal journal = cashJournal(job.reportPara);
        // Only a warning: the journal is still printed, with those desks' balances lacking their
        // opening amounts.
        if (!journal.unreadOpenings.isEmpty())
            tell("Početna stanja ovih blagajni nisu pročitana, pa ih nema u prometu: " +
                     journal.unreadOpenings.join(", ") + ".\nPojedinosti su u dnevniku grešaka.",
                 Question::Icon::Warning);
        job.startSelect = session().put(journal.rows).alias();
        session().put(cashJournalParameterRow(job.reportPara));
        return;
    }
    // The order matters: an empty id is refused before anything is read, and the row is looked at
    // only after a successful read.
    if (job.objId.isEmpty() || !dataRead({}, job.objId) || !session()[blgprom].hasRow())
        throw Error("Dokument blagajne nije moguće pročitati.");
    job.documentNumber = session()[blgprom][blgprom.docrefnum];
    job.startSelect = blgprom.cursorAlias();
}

void VoucherPrinter::afterPrint(const PrintJob& job) {
    // Only the journal put these two cursors into the session, so a voucher job leaves them alone.
    if (job.idObr != "BLGPROM")
        return;
    session().close(cashJournalRow.cursorAlias());
    session().close(cashJournalParameters.cursorAlias());
}

} // namespace vestar
