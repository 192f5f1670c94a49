/*
 * Stores source invoices and the Intrastat declarations that link to them, each kind through its
 * own model and session. The declaration clerk owns an invoice clerk: it has the invoice stored
 * first, then copies that invoice's keys into a link row saved with the declaration. Totals are
 * summed from the items before a save, so a change to items has to go through the clerk's own
 * save() or do the summing itself, as amend() does.
 */
#include "workstation/intrastat.h"

#include "g2b/writing/envelope.h"
#include "intrastat/declaration/sending.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "platform/values/guid.h"
#include "platform/xml/xml_document.h"

#include <QCoreApplication>

namespace vestar {
namespace {

/// The cursor holds these items in place of those it had; a new document may bring one blank item.
void fillItems(Model& model, const Table& item, int count, const Record& values) {
    Cursor& items = model.cursor(item);
    // Emptied first so that a blank item cannot stay among the wanted ones: with one blank and a
    // count of 3, the blank goes and three are added. A count of 0 leaves no items.
    while (items.count() > 0) {
        items.last();
        items.remove();
    }
    for (int made = 0; made < count; ++made) {
        model.dataAdd(item);
        items.assign(values);
    }
}

} // namespace

SourceInvoiceClerk::SourceInvoiceClerk() : ModelClerk(sourceInvoiceSources()) {}

QString SourceInvoiceClerk::declare(int items) {
    m_model.dataAdd();
    // Process id and running count, so the second invoice of process 4120 is "4120/2". The count
    // rises before the save, so a save that throws still uses up its number.
    const QString number = QString::number(QCoreApplication::applicationPid()) + '/' + QString::number(++m_made);
    m_model.cursor().assign({{instinvhead.doctype, QString("R")},
                             {instinvhead.docrefnum, number},
                             {instinvhead.ctydispexpcode, QString("AT")},
                             {instinvhead.cid_val, QString("EUR")}});
    fillItems(m_model, instinvitem, items,
              {{instinvitem.goodsdesc, QString("Kuglični ležajevi")},
               {instinvitem.nettomass, 4.5_d},
               {instinvitem.nettoamount, 120_d}});
    save();
    return number;
}

void SourceInvoiceClerk::reweigh() {
    raiseMasses(m_model, instinvitem, instinvitem.nettomass);
    save();
}

void SourceInvoiceClerk::remove() {
    removeCurrent(m_model, instinvhead);
}

QString SourceInvoiceClerk::writeMessage() {
    const Record file = m_model.getData({.format = "XML"});
    if (file.at("data").bytes().isEmpty())
        throw Error("Račun nije zapisan");
    return m_model.cursor()[instinvhead.docrefnum];
}

const Record& SourceInvoiceClerk::head() {
    return m_model.cursor().row();
}

void SourceInvoiceClerk::save() {
    m_model.sumLines(true);
    // The qualification is needed: inside the class, plain save would find this member and not the
    // shared function that takes a model.
    vestar::save(m_model);
}

IntrastatClerk::IntrastatClerk() : ModelClerk(intrastatSources()) {}

QString IntrastatClerk::declare(int items) {
    m_invoices.declare(items);
    // Taken after the invoice is stored, and as a copy, because head() returns a reference into
    // the invoice model's current row.
    const Record invoice = m_invoices.head();

    m_model.dataAdd();
    Cursor& head = m_model.cursor();
    head.assign({{insthead.typeofdecl, QString("1")},
                 {insthead.goodsflowdir, QString("1")},
                 {insthead.refpermonth, QString("05")}});
    fillItems(m_model, institem, items,
              {{institem.cn8code, QString("84821010")},
               {institem.goodsdesc, QString("Kuglični ležajevi")},
               {institem.ctydispexpcode, QString("AT")},
               {institem.nettomass, 4.5_d},
               {institem.goodsinvvalue, 120_d},
               {institem.goodsstatvalue, 125_d}});
    Cursor& links = m_model.cursor(instinvlink);
    // The left key is the declaration's and the right keys are the invoice's, so both documents
    // must exist in their models before this row is filled.
    Record link = links.blankRow();
    link.set(instinvlink.cguid, getGuid());
    link.set(instinvlink.lcguid, head[insthead.cguid]);
    link.set(instinvlink.rcguid, invoice[instinvhead.cguid]);
    link.set(instinvlink.ruq_id, invoice[instinvhead.uq_id]);
    links.append(link);
    save();
    return m_model.cursor()[insthead.declrefnum];
}

void IntrastatClerk::reweigh() {
    raiseMasses(m_model, institem, institem.nettomass);
    save();
}

void IntrastatClerk::remove() {
    removeCurrent(m_model, insthead);
    // Reached only if the declaration's removal did not throw, so a declaration that stays keeps
    // its invoice. The invoice removed is the invoice clerk's current one, the one from the last
    // declare().
    m_invoices.remove();
}

QString IntrastatClerk::writeMessage() {
    const Record message = m_model.getData(
        DataRequest::fromRecord({{"format", "G2B"},
                                 {"scheme", "IR001A"},
                                 {"TraderMsgId", newTraderMsgId()},
                                 {"Content_Description", "ir001a_" + m_model.cursor()[insthead.declrefnum]}}));
    // Read back from the written XML, so the answer is the id that the message really bears.
    return XmlDocument::fromText(message.at("data").text()).find("TraderMsgId").text();
}

void IntrastatClerk::open(const QString& number) {
    // A failed read and a read that finds no such number both end in the same error.
    if (!m_model.dataRead(insthead, {{insthead.declrefnum, number}}) || !m_model.cursor().hasRow())
        throw Error("Nema obrasca " + number);
}

std::vector<qint64> IntrastatClerk::amend(const QString& place) {
    m_model.dataAdd(institem);
    m_model.cursor(institem).assign({{institem.goodsdesc, QString("Matice")}, {institem.nettomass, 1.5_d}});
    // Summed here because the saving below is given the model directly and does not pass through
    // this clerk's save().
    m_model.sumItems();
    // The place is set in a callback so that it enters the header only after the item's save;
    // reopening takes the number from the row still current.
    return saveItemThenHeader(
        m_model, institem, insthead.docversion, [&] { m_model.cursor().set(insthead.declplace, place); },
        [&] { open(m_model.cursor()[insthead.declrefnum]); });
}

bool IntrastatClerk::send(const QString& number) {
    // The document is opened inside the callback, so the form is composed from what is stored when
    // the sender asks for it. Any outcome other than Accepted gives false.
    return sendG2b([&] {
               open(number);
               return std::optional(composedForm(m_model));
           }) == SendOutcome::Accepted;
}

void IntrastatClerk::save() {
    m_model.sumItems();
    vestar::save(m_model);
}

} // namespace vestar
