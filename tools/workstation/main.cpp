// usage: workstation DATABASE PIN JOB
// Works with the settings of the working folder, reports its steps as lines on the standard output, and exits with 0
// when the job succeeded.
//
//   fetch [KIND] [cued]  reads the kind's inbox (see desks); the transit inbox when no kind is given; when cued, first
//                        waits for a line on the standard input
//   send KIND GUID [yes|cued]  presses send on the stored document of the kind (transit, import, intrastat,
//                              arrival, non-arrival, fulfilment) and that `cguid` through its list, as the operator
//                              does; with "yes", answers " Da " to what the press asks, and reports each question's
//                              first line; when cued, first waits for a line on the standard input
//   send-stored KIND NUMBER  presses send on the stored document of the kind (transit, import, intrastat) and that
//                            number, as its list does
//   repeat-stored KIND NUMBER  the same, answering " Da " where it is asked whether customs never got the message,
//                              and reporting each question's first line
//   declare COUNT [KIND]  stores documents of the kind (see desks) and writes their messages, and reads the kind's
//                         inbox after every tenth; transit declarations when no kind is given
//   poll            reads the inbox until it is killed
//   churn [KIND]    stores, changes and deletes documents of the kind until it is killed
//   amend NUMBER COUNT [KIND]  adds an item to the document and changes its header, as often; reports each item kept
//                              and each version that a save raised the document to
//   bill COUNT      stores cash invoices, receipts and vouchers typed by hand, one of each at a time
//   close COUNT [cued]  closes the cash desk over these days, as often; when cued, each closing waits for a line on
//                       the standard input; reports the vouchers made, each cash desk left unbooked with the reason,
//                       and each invoice deleted while the closing waited for it
//   churn-sending   stores cash invoices, changes each after a model has read it, fiscalises it and sends it as an
//                   e-invoice through that model, each once more when no answer came, until it is killed
//   fiscalise NUMBER  fiscalises the stored invoice, and reports its JIR
//   einvoice NUMBER   sends the stored invoice as an e-invoice, and reports its id
//   start           only starts, storing the JIRs that this workstation holds as the program's start does once the
//                   operator has logged in
//   churn-closing   stores cash invoices, a receipt and a voucher, and closes the cash desk over them, until it is
//                   killed
//   refresh LRN MRN  works the customs status of the transit declaration of these numbers out anew from its stored
//                    messages, as the lists of customs' requests do
//   delete KIND NUMBER [FIELD]  waits for a line on the standard input, then deletes the stored document of the kind
//                               (transit, import, intrastat) and that number (or that value of FIELD) through its
//                               list, as the operator who confirms it; reports each question's first line, and
//                               "deleted" or "kept"
//   teach CODE SUPPLIER  waits for a line on the standard input, then teaches the article catalogue the article of
//                        this code and supplier, as a saved line does
//   supplier-code OWNER CODE  waits for a line on the standard input, then saves the supplier's code of this owner
//                             through its data component, as the new partners of the invoice import do
//   import-articles SUPPLIER CODE CODE  prepares the import of a price list of these two articles for the supplier, as
//                                       the catalogue's list does up to its preview, reports "prepared", waits for a
//                                       line on the standard input, then stores it; reports each article not stored
//                                       with why

#include "framework/caches/local_tables.h"
#include "framework/component/factory.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "g2b/exchange/sender.h"
#include "invoicing/cash_desk/closing.h"
#include "invoicing/invoices/fiscalisation.h"
#include "master/articles/import.h"
#include "master/articles/tables.h"
#include "master/articles/teaching.h"
#include "platform/crypto/card.h"
#include "platform/environment/prompts.h"
#include "platform/values/guid.h"
#include "shell/g2b_settings.h"
#include "shell/startup/program.h"
#include "workstation/cash.h"
#include "workstation/declarations.h"
#include "workstation/inspection.h"
#include "workstation/intrastat.h"
#include "workstation/shipments.h"

#include <iostream>

namespace vestar {
namespace {

void report(const QString& line) {
    std::cout << (line + '\n').toStdString() << std::flush;
}

/// The kinds of document that a job can make, each with its clerk and the customs application whose inbox it reads.
struct Desk {
    QString kind;
    std::function<std::unique_ptr<Clerk>()> clerk;
    const CustomsApplication* inbox; ///< none for a kind that customs does not answer
};

template <class Kind>
std::unique_ptr<Clerk> hire() {
    return std::make_unique<Kind>();
}

const Desk& desk(const QString& kind) {
    static const std::vector<Desk> desks{
        {"transit", hire<DeclarationClerk>, &transitApplication},
        {"import", hire<ImportClerk>, &importApplication},
        {"intrastat", hire<IntrastatClerk>, &intrastatApplication},
        {"shipment", hire<ShipmentClerk>, nullptr},
        {"sanitary", hire<SanitaryClerk>, nullptr},
        {"phytosanitary", hire<PhytosanitaryClerk>, nullptr},
    };
    const auto found = std::ranges::find(desks, kind.isEmpty() ? QString("transit") : kind, &Desk::kind);
    if (found == desks.end())
        throw Error("Nema vrste dokumenta " + kind);
    return *found;
}

bool declare(int count, const Desk& desk) {
    const std::unique_ptr<Clerk> clerk = desk.clerk();
    for (int made = 1; made <= count; ++made) {
        report("saved " + clerk->declare(3));
        if (const QString reference = clerk->writeMessage(); !reference.isEmpty())
            report("reference " + reference);
        if ((made % 10 == 0 || made == count) && desk.inbox && !fetchG2bMessages(*desk.inbox))
            return false;
    }
    return true;
}

bool poll() {
    while (fetchG2bMessages(transitApplication))
        report("fetched");
    return false;
}

[[noreturn]] void churn(const Desk& desk) {
    const std::unique_ptr<Clerk> clerk = desk.clerk();
    while (true) {
        const QString number = clerk->declare(12);
        report("saved " + number);
        clerk->reweigh();
        report("deleting " + number);
        clerk->remove();
        report("deleted " + number);
    }
}

bool amend(const QString& number, int count, const Desk& desk) {
    const std::unique_ptr<Clerk> clerk = desk.clerk();
    clerk->open(number);
    const QString name = QString::number(QCoreApplication::applicationPid());
    for (int round = 1; round <= count; ++round) {
        const std::vector<qint64> versions = clerk->amend(name + '/' + QString::number(round));
        if (!versions.empty())
            report("item");
        for (const qint64 version : versions)
            report("version " + QString::number(version));
        if (versions.size() < 2)
            report("refused");
    }
    return true;
}

bool bill(int count) {
    for (int made = 1; made <= count; ++made) {
        report("invoice " + billInCash());
        report("receipt " + issueReceipt());
        report("voucher " + typeVoucher());
    }
    return true;
}

bool close(int count, bool cued) {
    for (int round = 1; round <= count; ++round) {
        std::string cue;
        if (cued && !std::getline(std::cin, cue))
            return false;
        const ClosingOutcome outcome = closeCashDesks(closingOfTheseDays());
        report("vouchers " + QString::number(outcome.vouchers.size()));
        for (const QString& desk : outcome.unbooked.lines())
            report("unbooked " + desk);
        for (const QString& number : outcome.deleted)
            report("deleted " + number);
    }
    return true;
}

[[noreturn]] void churnClosing() {
    while (true) {
        for (int i = 0; i < 3; ++i)
            report("invoice " + billInCash());
        report("receipt " + issueReceipt());
        report("voucher " + typeVoucher());
        closeCashDesks(closingOfTheseDays());
        report("closed");
    }
}

[[noreturn]] void churnSending() {
    while (true) {
        const QString number = billInCash();
        report("invoice " + number);
        sendAfterAChange(number, report);
        report("sent " + number);
    }
}

/// The operator who says " Da " wherever it is offered, and leaves every other question unanswered; each question's
/// first line is reported.
int saysYes(const Question& question) {
    report("asked " + question.text.section('\n', 0, 0));
    return int(question.buttons.indexOf(" Da "));
}

/// The list of each kind of document that a job sends or deletes as its operator does, and the list's task that sends.
struct Listed {
    QString module;
    QString factory;
    QString number;
    QString sends = "SENDG2B";
    bool editorSends = false; ///< the task is the editor's, on the list's document
};
const QMap<QString, Listed> lists{{"transit", {"ncts", "factory", "locrefnum"}},
                                  {"import", {"ais", "factory", "locrefnum"}},
                                  {"intrastat", {"inst", "factory", "declrefnum"}},
                                  {"arrival", {"ncts", "gdarrfactory", "movrefnum"}},
                                  {"unloading", {"ncts", "gdunlfactory", "movrefnum", "SENDG2B", true}},
                                  {"non-arrival", {"ncts", "gdmrpfactory", "movrefnum"}},
                                  {"fulfilment", {"ais", "gdmrpfactory", "movrefnum", "SEND_G2B"}}};

/// The list of the kind, read, on its stored document whose `field` (its number where none is given) has this value;
/// null where there is none.
Component listOn(const QString& kind, const QString& value, const QString& field = {}) {
    const auto listed = lists.find(kind);
    if (listed == lists.end())
        return nullptr;
    const Component list = doCompFactory("viewer", listed->factory, listed->module);
    if (!list || !list->execTask("RELOAD") ||
        !list->model().findData(SearchParam::byField(field.isEmpty() ? listed->number : field, value)))
        return nullptr;
    return list;
}

/// Presses the list's send on the document, as the operator who answers " Da " wherever it is offered when told
/// "yes"; "cued" presses at a line on the standard input.
bool sendThroughList(const QString& kind, const QString& guid, const QString& how) {
    std::string cue;
    if (how == "cued" && !std::getline(std::cin, cue))
        return false;
    const Component list = listOn(kind, guid, "cguid");
    if (!list)
        return false;
    const Listed listed = lists.value(kind);
    Component pressed = list;
    if (listed.editorSends) {
        pressed = doCompFactory("editor", listed.factory, listed.module);
        if (!pressed || !pressed->execTask("EDIT", list->getObjId()))
            return false;
    }
    UnattendedPrompts confirming(saysYes);
    if (how == "yes")
        setPrompts(&confirming);
    const bool sent = pressed->execTask(listed.sends);
    setPrompts(nullptr);
    return sent;
}

bool deleteThroughList(const QString& kind, const QString& value, const QString& field) {
    std::string cue;
    if (!std::getline(std::cin, cue))
        return false;
    const Component list = listOn(kind, value, field);
    if (!list)
        return false;
    UnattendedPrompts confirming(saysYes);
    setPrompts(&confirming);
    const bool deleted = list->execTask("DELETE");
    setPrompts(nullptr);
    report(deleted ? "deleted" : "kept");
    return true;
}

bool importArticles(const QString& supplier, const QStringList& codes) {
    const ArticleImport import({.mode = ImportMode::Supplier, .supplierName = supplier});
    QList<Record> priceList;
    for (const QString& code : codes)
        priceList << importedArticles.blankRow().merge(
            {{articles.articlecode, code}, {articles.suppliername, supplier}, {articles.hr_name, "Uvezeno drugdje"}});
    const QList<Record> prepared = import.prepare(priceList);
    report("prepared");
    if (std::string cue; !std::getline(std::cin, cue))
        return false;
    const Unstored unsaved = import.store(prepared);
    for (const QString& line : unsaved.lines())
        report("unsaved " + line);
    return unsaved.isEmpty();
}

bool work(const QString& job, const QString& argument, const QString& more, const QString& extra) {
    if (job == "send")
        return sendThroughList(argument, more, extra);
    if (job == "send-stored")
        return desk(argument).clerk()->send(more);
    if (job == "repeat-stored") {
        UnattendedPrompts confirming(saysYes);
        setPrompts(&confirming);
        const bool sent = desk(argument).clerk()->send(more);
        setPrompts(nullptr);
        return sent;
    }
    if (job == "declare")
        return declare(argument.toInt(), desk(more));
    if (job == "poll")
        return poll();
    if (job == "churn")
        churn(desk(argument));
    if (job == "amend")
        return amend(argument, more.toInt(), desk(extra));
    if (job == "bill")
        return bill(argument.toInt());
    if (job == "close")
        return close(argument.toInt(), more == "cued");
    if (job == "churn-closing")
        churnClosing();
    if (job == "delete")
        return deleteThroughList(argument, more, extra);
    if (job == "refresh") {
        const Record declaration{{"locrefnum", argument}, {"movrefnum", more}};
        return doCompFactory("data", "factory", "g2bmsg")->execTask("SETG2BSTAT", declaration);
    }
    if (job == "teach" || job == "supplier-code") {
        if (std::string cue; !std::getline(std::cin, cue))
            return false;
        if (job == "teach")
            return updateArticleData(
                {{"goodscode", argument}, {"suppliername", more}, {"goodsdesc", "Naučeno drugdje"}});
        return dbPutObjByObjId("b2bpartners", {}, {{"ownerid", argument}, {"partnercode", more}, {"cguid", getGuid()}})
            .saved;
    }
    if (job == "import-articles")
        return importArticles(argument, {more, extra});
    if (job == "churn-sending")
        churnSending();
    if (job == "start") {
        storeJirsInHand();
        return true;
    }
    if (job == "fiscalise" || job == "einvoice") {
        const QString got = job == "fiscalise" ? fiscalise(argument) : sendAsEInvoice(argument);
        report((job == "fiscalise" ? "jir " : "einvoice ") + got);
        return !got.isEmpty();
    }
    std::string cue;
    if (job != "fetch" || !desk(argument).inbox || (more == "cued" && !std::getline(std::cin, cue)))
        return false;
    return fetchG2bMessages(*desk(argument).inbox);
}

} // namespace
} // namespace vestar

int main(int argc, char** argv) {
    using namespace vestar;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();

    Program program("VESTAR");
    program.openWorkArea({.location = arguments.value(1), .testMode = true, .localCache = {QDir::currentPath()}});
    program.beginSession("1");
    refreshLocalTables();
    setG2b();
    CardReaders card(app().config.text("g2b.service.PKCS11Dll"));
    card.login(0, arguments.value(2));

    report("ready");
    return work(arguments.value(3), arguments.value(4), arguments.value(5), arguments.value(6)) ? 0 : 1;
}
