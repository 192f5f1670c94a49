/*
 * Measures how two jobs on Intrastat invoices grow with the number of lines: importing a file of
 * invoices, and compiling a month's invoices into a declaration. The import runs on XML files
 * written beforehand, saves through the invoice editor, and deletes its rows after each round. The
 * compilation runs on months that ScratchMonth writes straight into the tables and removes when it
 * ends. Each timed job is followed by a check of its counts, so a run that skipped work fails
 * instead of looking fast.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "framework/component/component.h"
#include "intrastat/declaration/compilation.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/invoices/tables.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"

#include <QDate>

namespace vestar {
namespace {

// The number of lines asked of a ScratchMonth should be a multiple of this, as a remainder is
// dropped by the division: 2,000 lines make 200 invoices, and so would 2,005.
inline constexpr int linesPerInvoice = 10;

/// A month of a reporting unit's purchases, stored while it lives: goods of forty codes from four countries, some
/// lines with their own mass, and a discount, a net mass and expenses on each invoice to spread.
class ScratchMonth {
public:
    ScratchMonth(const QString& tin, QDate month, int lines) {
        Transaction transaction(db());
        for (int invoice = 0; invoice < lines / linesPerInvoice; ++invoice) {
            // The invoice's number follows the tin, and the rest is filled up to 32 characters. As
            // the filler is not a digit, invoices 1 and 10 still get different ids. The lines
            // repeat the id of their invoice.
            const QString guid = QString("%1%2").arg(tin).arg(invoice).leftJustified(32, 'b');
            // The month is given by its first day, so adding up to 27 days stays inside it, even
            // in February.
            const qint64 id = insertRow(db(), instinvhead,
                                        {{instinvhead.cguid, guid},
                                         {instinvhead.docrefnum, QString("B-%1").arg(invoice)},
                                         {instinvhead.docdate, month.addDays(invoice % 28)},
                                         {instinvhead.customer.tin, tin},
                                         {instinvhead.cid_val, "HRK"},
                                         {instinvhead.ctydispexpcode, invoice % 2 ? "SI" : "AT"},
                                         {instinvhead.ctydestcode, "HR"},
                                         {instinvhead.dlvtermcode, invoice % 3 ? "DAP" : "CIF"},
                                         {instinvhead.transactcode, "11"},
                                         {instinvhead.transmeancode, "3"},
                                         {instinvhead.totaldiscountamount, 12.5_d},
                                         {instinvhead.totalnettomass, 250_d},
                                         {instinvhead.totalexpfrnamt, 40_d},
                                         {instinvhead.totalexpfrncurr, "HRK"}});
            for (int line = 0; line < linesPerInvoice; ++line) {
                // Four invoices in a row run through all forty codes: invoice 0 has codes 0 to 9,
                // invoice 3 has 30 to 39, and invoice 4 begins again at 0. A code therefore keeps
                // its place in the invoice, and with it its amount, mass and country of origin.
                const int code = (invoice * linesPerInvoice + line) % 40;
                insertRow(db(), instinvitem,
                          {{instinvitem.pcguid, guid},
                           {instinvitem.puq_id, id},
                           {instinvitem.itemnum, lineNumber(line + 1)},
                           {instinvitem.commodcode, QString("731815%1").arg(10 + code)},
                           {instinvitem.ctyorigcode, QStringList{"DE", "IT", "CN", "SI"}[code % 4]},
                           {instinvitem.nettoamount, Decimal(100 + line * 7)},
                           {instinvitem.nettomass, line % 3 ? 0_d : 12.5_d},
                           {instinvitem.goodsdesc, QString("Vijci %1").arg(code)}});
            }
        }
        transaction.commit();
        m_invoices = QString("%1").arg(tin);
    }
    ~ScratchMonth() {
        // Goes by the customer's tin alone, so the tin must be one that no other invoice in the
        // work area has.
        const Sql theirs = equals(instinvhead.customer.tin, m_invoices);
        // The lines are found through their heads, so they have to go first.
        deleteRows(db(), instinvitem,
                   isInResult(instinvitem.puq_id,
                              select(instinvhead).columns({instinvhead.uq_id}).where(theirs).sql(db().dialect())));
        deleteRows(db(), instinvhead, theirs);
    }
    // The destructor of a copy would delete the month while the original still needs it.
    Q_DISABLE_COPY_MOVE(ScratchMonth)

private:
    QString m_invoices;
};

double millisecondsToCompile(const QString& tin, const QString& month, int lines) {
    const auto data = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    // Made before the clock starts, and never saved here, so each round compiles into an empty
    // declaration.
    require(data && data->execTask("NEW"), "a new declaration");
    auto& model = data->modelAs<IntrastatModel>();
    const double time = millisecondsOf([&] {
        compileDeclaration(model, {tin, month, "2013", IntrastatFlow::arrivals, "I"});
    });
    require(model.cursor(instinvlink).count() == lines / linesPerInvoice, "every invoice linked");
    // Within a code only the delivery term splits the lines: its invoices are four apart, so their
    // numbers leave every remainder by three and give both CIF and DAP, but stay all even or all
    // odd and give one country of dispatch. Forty codes by two terms make 80, however many lines
    // there are.
    require(model.cursor(institem).count() == 80, "the lines summed into their items");
    return time;
}

inline constexpr int invoicesPerFile = 10;

/// The office's file of ten invoices of so many lines each: screws of forty codes, as the list's export writes them.
QByteArray invoiceFile(int lines) {
    const Record head{{instinvhead.docrefnum.name, "U-0"},
                      {instinvhead.docdate.name, QDate(2026, 3, 2)},
                      {instinvhead.customer.name.name, "Kupac d.o.o."},
                      {instinvhead.customer.tin.name, "HR33333333335"},
                      {instinvhead.cid_val.name, "EUR"},
                      {instinvhead.dlvtermcode.name, "DAP"}};
    QList<Record> items;
    for (int line = 0; line < lines; ++line)
        items << Record{{instinvitem.itemnum.name, lineNumber(line + 1)},
                        {instinvitem.goodscode.name, QString("V-%1").arg(line % 40)},
                        {instinvitem.commodcode.name, QString("731815%1").arg(10 + line % 40)},
                        {instinvitem.goodsdesc.name, QString("Vijci %1").arg(line % 40)},
                        {instinvitem.goodsquantity.name, Decimal(10 + line % 7)},
                        {instinvitem.nettomass.name, 1.5_d},
                        {instinvitem.nettoamount.name, Decimal(100 + line % 13)},
                        {instinvitem.amount.name, Decimal(100 + line % 13)}};
    // One invoice is written by the export, then cut out with its tags and repeated between the
    // same beginning and end of the file.
    const QByteArray one = invoiceXml(head, items);
    const qsizetype start = one.indexOf("<invoice>");
    const qsizetype end = one.lastIndexOf("</invoice>") + qsizetype(strlen("</invoice>"));
    require(start > 0 && end > start, "an invoice in the file");
    QByteArray invoices;
    // Each copy gets a number of its own, U-0 to U-9. The replacement works on the whole text of
    // the invoice, so "U-0" must not occur in any other field.
    for (int invoice = 0; invoice < invoicesPerFile; ++invoice)
        invoices += QByteArray(one.mid(start, end - start)).replace("U-0", "U-" + QByteArray::number(invoice));
    return one.left(start) + invoices + one.mid(end);
}

/// Reads the file and saves each invoice in an editor of its own, as the list's import does; then deletes them.
double millisecondsToImport(const QString& path, int lines) {
    const double time = millisecondsOf([&] {
        const ReadInvoices file = readInvoicesXml(*openToRead(path), path);
        require(file.invoices.size() == invoicesPerFile && file.refused.isEmpty(), "every invoice read");
        for (const Record& invoice : file.invoices) {
            const Component editor = doCompFactory("editor", "factory", "instinvoice");
            // The tasks build on each other: an empty invoice, the read data put into it, and the
            // save. The first that fails ends the chain and the measurement.
            require(editor && editor->execTask("NEW") &&
                        editor->execTask("AUTOGEN", {{"data", invoice}, {"importscope", "INVOICE"}}) &&
                        editor->execTask("SAVE"),
                    "the invoice saved");
        }
    });
    // The prefix is what tells the imported invoices from the others, so the work area must hold
    // none of its own that begin with it.
    const Sql imported = beginsWith(instinvhead.docrefnum, "U-");
    const Sql theirLines = isInResult(
        instinvitem.puq_id, select(instinvhead).columns({instinvhead.uq_id}).where(imported).sql(db().dialect()));
    // For 5,000 lines to an invoice this is 50,000. It also fails if rows of an earlier round are
    // left, which is why each round deletes its own, after the time is taken.
    require(select(instinvitem).where(theirLines).count(db()) == qint64(invoicesPerFile) * lines, "every line stored");
    deleteRows(db(), instinvitem, theirLines);
    deleteRows(db(), instinvhead, imported);
    return time;
}

} // namespace

Comparison measureIntrastatGrowth() {
    constexpr int many = 5'000;
    constexpr int fewer = 50;
    const Desk desk(smallArea);
    // Written once, so that making the files is not timed.
    writeFile("invoices-large.xml", invoiceFile(many));
    writeFile("invoices-small.xml", invoiceFile(fewer));
    return sideBySide(
        3, [] { return millisecondsToImport("invoices-large.xml", many); },
        [] { return millisecondsToImport("invoices-small.xml", fewer); });
}

Comparison measureIntrastatCompileGrowth() {
    constexpr int many = 200'000;
    constexpr int fewer = 2'000;
    const Desk desk(smallArea);
    // Both months stay stored through all rounds, so either side compiles from tables of the same
    // size, and only its own share of the rows differs. The tins and months here must match those
    // passed below, or no invoice would be linked.
    const ScratchMonth large("HR11111111117", QDate(2013, 3, 1), many);
    const ScratchMonth small("HR22222222224", QDate(2013, 4, 1), fewer);
    return sideBySide(
        3, [] { return millisecondsToCompile("HR11111111117", "03", many); },
        [] { return millisecondsToCompile("HR22222222224", "04", fewer); });
}

} // namespace vestar
