#include "invoicing/invoices/fiscalisation.h"

#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/component/factory.h"
#include "framework/context/app.h"
#include "framework/controller/controller.h"
#include "framework/tree/task.h"
#include "invoicing/invoices/jirs_in_hand.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/sending.h"
#include "invoicing/invoices/tables.h"
#include "master/fiscal/fisko.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/settings/settings.h"
#include "platform/sql/dialect.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

namespace vestar {
namespace {

using namespace std::chrono_literals;

const ServiceAmounts& amounts = invitem.amounts;

/// The most digits of a sequential number that an invoice's place holds (`fisordinal`, a whole number of 64 bits, holds
/// any of 18), in the program and in the database alike; an invoice with a longer one has no place.
constexpr int ordinalDigits = 18;

bool isOrdinal(const QString& part) {
    return !part.isEmpty() && part.front() != u'0' &&
           std::ranges::all_of(part, [](QChar each) { return each >= u'0' && each <= u'9'; });
}

bool isMark(const QString& part) {
    return !part.isEmpty() && std::ranges::all_of(part, [](QChar each) {
        return (each >= u'0' && each <= u'9') || (each >= u'A' && each <= u'Z') || (each >= u'a' && each <= u'z');
    });
}

/// The sequential number and the premises mark: the office numbers by premises, whatever the device.
QString fiscalIdentity(const QString& number) {
    const fiscal::BrRac read = fiscalNumberOf(number);
    return read.brOznRac.value() + u'/' + read.oznPosPr;
}

// The save says that nothing was stored.
QString fiscalFault(const QString& number, bool made) {
    if (number.count(u'/') != 2)
        return QString("Broj %1 nije oblika redni broj/oznaka poslovnog prostora/oznaka naplatnog uređaja (na primjer "
                       "15/ZG1/2).")
            .arg(number);
    const fiscal::BrRac read = fiscalNumberOf(number);
    const struct {
        QString text;
        const char* name;
        const char* missing;
        bool (*valid)(const QString&);
        const char* allowed;
        const char* setAt;
    } parts[] = {
        {read.brOznRac.value(), "redni broj", "rednog broja", isOrdinal, "znamenke 0 do 9, bez vodeće nule", ""},
        {read.oznPosPr, "oznaka poslovnog prostora", "oznake poslovnog prostora", isMark,
         "slova A do Z i znamenke 0 do 9",
         ": upišite šifru u računovodstvu poslovnici (Postavke > Poslovnice) ili poslovnicu računu"},
        {read.oznNapUr, "oznaka naplatnog uređaja", "oznake naplatnog uređaja", isOrdinal,
         "znamenke 0 do 9, bez vodeće nule",
         ": upišite oznaku uređaja radnoj stanici (Postavke > Uređaji) ili naplatni uređaj računu"},
    };
    for (const auto& part : parts) {
        if (part.text.isEmpty())
            return QString("Broj %1 nema %2%3.").arg(number, part.missing, made ? part.setAt : "");
        if (!part.valid(part.text))
            return QString("Broj %1 Porezna uprava ne prima: %2 \"%3\" smije imati samo %4.")
                .arg(number, part.name, part.text, part.allowed);
    }
    return {};
}

QString fiscalWritten(const QString& number) {
    const fiscal::BrRac read = fiscalNumberOf(number);
    return QStringList{read.brOznRac.value(), read.oznPosPr, read.oznNapUr}.join(u'/');
}

Sql readByTheTaxAuthority() {
    return !isBlank(invhead.fispaycode) && notEquals(upper(invhead.fispaycode), "T");
}

/// The office numbers by premises (the sequence mark "P"): the sequential number runs through the premises, whatever
/// the group, the business unit and the device.
QString fiscalSequenceOf(const QString& number) {
    return fiscalNumberOf(number).oznPosPr;
}

qint64 fiscalOrdinalOf(const QString& number) {
    return fiscalNumberOf(number).brOznRac.value().toLongLong();
}

/// What became of the store of a JIR with its invoice.
enum class JirStored {
    Here,      ///< the invoice has this JIR
    Elsewhere, ///< another workstation's JIR came first, and is the one that the invoice shows and prints
    Not,       ///< this workstation holds it, and its next fiscalisation of the invoice or its next start stores it
};

/// Stores the JIR in hand with the invoice of `sending`, whose claim this workstation has taken, and lets it go once
/// the invoice has it or another's. Where the store never stands, this workstation keeps holding it, with the mark of
/// the store where its outcome is not known, and keeps the claim too, so that no other workstation sends the invoice
/// again while the claim's lease runs; the error log is told the JIR and that the next press stores it, with what is
/// known of the store: where it may stand, nothing says that it does not. So is the operator, where `telling`.
JirStored storeJir(InvoiceSending& sending, JirInHand jir, bool telling) {
    bool kept = true;
    try {
        kept = sending.answered(jir.onTheInvoice());
    } catch (const Error& error) {
        sending.keepClaim();
        const auto* refused = dynamic_cast<const DatabaseError*>(&error);
        const bool unknown = leavesOutcomeUnknown(error);
        jir.mark = unknown && refused ? refused->mark() : QString();
        QString message =
            QString("Račun %1 je fiskaliziran.\nZaštitni kod: %2\nJIR: %3\n").arg(jir.number, jir.code, jir.jir) +
            toldFailure("JIR nije spremljen uz račun.", whyUnstored(error), unknown);
        // Written before anyone is told of it, so that whatever becomes of the program, the JIR is stored later.
        if (const std::optional<QString> notHeld = attemptTelling(
                "\nTaj JIR ova radna stanica ne može zapamtiti, pa ga prepišite: ", [&] { holdJir(jir); }))
            message += *notHeld;
        else
            message +=
                "\nPritisnite JIR ponovno na ovoj radnoj stanici: taj se JIR sprema uz račun ako već nije, a račun se "
                "Poreznoj upravi ne šalje ponovo.";
        logError(message);
        if (telling)
            tell(message, Question::Icon::Stop, "Fiskalizacija");
        return JirStored::Not;
    }
    attempt([&] { letJirGo(jir.invoice); });
    return kept ? JirStored::Here : JirStored::Elsewhere;
}

/// Shows in `head` what the store of `jir` left on the invoice of `sending`. False where the JIR was not stored.
bool showStored(JirStored stored, const InvoiceSending& sending, Cursor& head, const JirInHand& jir) {
    switch (stored) {
    case JirStored::Here: head.acceptValues(jir.onTheInvoice()); return true;
    case JirStored::Elsewhere:
        sending.showIn(head);
        notify(QString("Račun %1 u međuvremenu je fiskalizirala druga radna stanica.\nJIR: %2")
                   .arg(jir.number, QString(head[invhead.fisjir]).trimmed()));
        return true;
    case JirStored::Not: return false;
    }
    Q_UNREACHABLE();
}

/// Before a JIR in hand is stored again: whether its earlier store stood, where that was not known. False while the
/// server cannot be asked yet, or is still storing it, with the operator told which where `telling`; a store found to
/// stand lets the JIR go.
bool settledWhetherStored(const QString& guid, bool telling) {
    std::optional<JirInHand> held = jirInHand(guid);
    if (!held || held->mark.isEmpty())
        return true;
    const StepFound found = lookForMark(db(), held->mark);
    switch (found) {
    case StepFound::Unknown:
    case StepFound::InProgress:
        if (telling) {
            const QString why = found == StepFound::InProgress
                                    ? "Još se ne zna je li JIR računa %1 spremljen: baza podataka to spremanje još "
                                      "nije dovršila. Pritisnite JIR ponovno malo kasnije"
                                    : "Baza podataka još nije dostupna, pa se ne može provjeriti je li JIR računa %1 "
                                      "spremljen. Pritisnite JIR ponovno kad baza bude dostupna";
            tell((why + ": račun se Poreznoj upravi ne šalje ponovo.").arg(held->number), Question::Icon::Stop,
                 "Fiskalizacija");
        }
        return false;
    case StepFound::Stood: letJirGo(guid); return true;
    case StepFound::NotStored:
        held->mark.clear();
        holdJir(*held);
        return true;
    }
    Q_UNREACHABLE();
}

} // namespace

const NumberForm fiscalNumbers{fiscalIdentity,       fiscalFault,         fiscalWritten,    readByTheTaxAuthority,
                               &invhead.fispremises, &invhead.fisordinal, fiscalSequenceOf, fiscalOrdinalOf};

Record fiscalPlaceOf(const Record& head) {
    const QString number = head[invhead.docrefnum];
    const bool placed = paidThroughTheTaxAuthority(head) && fiscalFault(number, false).isEmpty() &&
                        fiscalNumberOf(number).brOznRac.value().size() <= ordinalDigits;
    return {{invhead.fispremises, placed ? fiscalSequenceOf(number) : QString()},
            {invhead.fisordinal, placed ? fiscalOrdinalOf(number) : qint64(0)}};
}

namespace {

/// What QString::trimmed() takes from either end of a text, which the engines' trimming is told character by character.
QString whitespace() {
    QString characters;
    for (char16_t code = 1; code < 0xFFFF; ++code) {
        if (QChar(code).isSpace())
            characters += QChar(code);
    }
    return characters;
}

/// The pieces of SQL that tell where an invoice stands in its premises' sequence, in one dialect.
class PlaceTerms {
public:
    PlaceTerms(Dialect dialect, const QString& row) : m_dialect(dialect), m_row(row) {}

    Sql premises() const { return "CASE WHEN " + placed() + " THEN " + part(2) + " ELSE '' END"; }
    Sql ordinal() const {
        return "CASE WHEN " + placed() + " THEN CAST(" + part(1) +
               Sql(m_dialect == Dialect::Sqlite ? " AS INTEGER)" : " AS BIGINT)") + " ELSE 0 END";
    }

private:
    Sql column(const DeclaredColumn& declared) const { return sqlName(m_row + declared.name); }

    Sql trimmed(const Sql& text) const {
        static const QString blanks = whitespace();
        switch (m_dialect) {
        case Dialect::Sqlite: return "trim(" + text + Sql(", '" + blanks + "')");
        case Dialect::PostgreSql: return "btrim(" + text + Sql(", '" + blanks + "')");
        case Dialect::SqlServer: return Sql("TRIM(N'" + blanks + "' FROM ") + text + ")";
        }
        Q_UNREACHABLE();
    }

    /// The text before the first "/", or the whole text without one.
    Sql beforeSlash(const Sql& text) const {
        if (m_dialect == Dialect::SqlServer)
            return "SUBSTRING(" + text + ", 1, CHARINDEX('/', " + text + " + '/') - 1)";
        return "substr(" + text + ", 1, instr(" + text + " || '/', '/') - 1)";
    }
    /// The text after the first "/", empty without one.
    Sql afterSlash(const Sql& text) const {
        if (m_dialect == Dialect::SqlServer)
            return "SUBSTRING(" + text + ", CHARINDEX('/', " + text + " + '/') + 1, 4000)";
        return "substr(" + text + ", instr(" + text + " || '/', '/') + 1)";
    }

    /// The first, second or third part of the number between "/", without the blanks around it.
    Sql part(int which) const {
        const Sql number = column(invhead.docrefnum);
        if (m_dialect == Dialect::PostgreSql)
            return trimmed("split_part(" + number + Sql(QString(", '/', %1)").arg(which)));
        Sql rest = number;
        for (int i = 1; i < which; ++i)
            rest = afterSlash(rest);
        return trimmed(which == 3 ? rest : beforeSlash(rest));
    }

    Sql slashes() const {
        const Sql number = column(invhead.docrefnum);
        const Sql without = "replace(" + number + ", '/', '')";
        // SQL Server's LEN() leaves out trailing blanks, its DATALENGTH() counts two bytes a character.
        if (m_dialect == Dialect::SqlServer)
            return "(DATALENGTH(" + number + ") - DATALENGTH(" + without + ")) / 2";
        return "length(" + number + ") - length(" + without + ")";
    }

    /// Whether the text is digits 0 to 9 without a leading zero (`digitsOnly`), or letters A to Z and digits.
    Sql isOrdinal(const Sql& text) const { return matches(text, "[1-9]", "0-9"); }
    Sql isMark(const Sql& text) const { return matches(text, "[A-Za-z0-9]", "A-Za-z0-9"); }
    Sql matches(const Sql& text, const QString& first, const QString& rest) const {
        switch (m_dialect) {
        case Dialect::Sqlite:
            return text + Sql(" GLOB '" + first + "*' AND ") + text + Sql(" NOT GLOB '*[^" + rest + "]*'");
        case Dialect::PostgreSql: return text + Sql(" COLLATE \"C\" ~ '^" + first + "[" + rest + "]*$'");
        case Dialect::SqlServer: {
            const Sql binary = text + " COLLATE Latin1_General_BIN";
            return binary + Sql(" LIKE '" + first + "%' AND ") + binary + Sql(" NOT LIKE '%[^" + rest + "]%'");
        }
        }
        Q_UNREACHABLE();
    }
    Sql length(const Sql& text) const { return Sql(m_dialect == Dialect::SqlServer ? "LEN(" : "length(") + text + ")"; }

    /// Paid through the tax authority, and a number that it reads whose sequential number is a whole number.
    Sql placed() const {
        return "(" + trimmed(column(invhead.fispaycode)) + " NOT IN ('', 'T', 't') AND " + slashes() + " = 2 AND " +
               isOrdinal(part(1)) + " AND " + length(part(1)) + Sql(QString(" <= %1 AND ").arg(ordinalDigits)) +
               isMark(part(2)) + " AND " + isOrdinal(part(3)) + ")";
    }

    Dialect m_dialect;
    QString m_row;
};

} // namespace

QList<Sql> fiscalPlaceTerms(Dialect dialect, const QString& row) {
    const PlaceTerms terms(dialect, row);
    return {terms.premises(), terms.ordinal()};
}

fiscal::BrRac fiscalNumberOf(const QString& number) {
    const QStringList parts = number.split(u'/');
    return {parts.value(0).trimmed(), parts.value(1).trimmed(), parts.value(2).trimmed()};
}

bool paidThroughTheTaxAuthority(const Record& head) {
    const QString payment = QString(head[invhead.fispaycode]).trimmed().toUpper();
    return !payment.isEmpty() && payment != "T";
}

fiscal::Racun fiscalInvoice(const Record& head, const QList<Record>& lines, bool delayedDelivery) {
    const QString time = head[invhead.doctime];
    const QTime minute(time.left(2).toInt(), time.mid(3, 2).toInt());

    fiscal::Racun racun{.oib = QString(head[invhead.issuer.tin]).mid(2, 11),
                        .uSustPdv = true,
                        .datVrijeme = QDateTime(head[invhead.docdate], minute),
                        .oznSlijed = "P",
                        .brRac = fiscalNumberOf(head[invhead.docrefnum]),
                        .iznosUkupno = head[invhead.totals.totalamount],
                        .nacinPlac = head[invhead.fispaycode],
                        .oibOper = QString(head[invhead.issuerrepoib]).trimmed(),
                        .nakDost = delayedDelivery};

    std::map<Decimal, fiscal::Porez> byRate;
    for (const Record& line : lines) {
        const Decimal rate = line[amounts.por_stopa];
        if (rate > 0) {
            fiscal::Porez& tax = byRate[rate];
            tax.stopa = rate;
            tax.osnovica += line[amounts.iznbp];
            tax.iznos += line[amounts.iznpor];
        }
        const QString status = QString(line[amounts.knjfaktpoz]).trimmed();
        if (status == "01" || status == "05")
            racun.iznosNePodlOpor += line[amounts.iznbp];
        else if (status == "02" || status == "03" || status == "04")
            racun.iznosOslobPdv += line[amounts.iznbp];
    }
    for (const auto& [rate, tax] : byRate)
        racun.pdv << tax;
    return racun;
}

bool wantsFiscalisation(const Record& head) {
    return paidThroughTheTaxAuthority(head) && isEmpty(head[invhead.fisjir]);
}

bool storeLateDeliveryWhereInterrupted(const Record& head) {
    const Sql invoice = equals(invhead.uq_id, head[invhead.uq_id]);
    return inTransaction(db(), [&] {
        // A claim holds the invoice's row too, so nobody takes it before this ends.
        return lockRows(db(), invhead, invoice) > 0 && isInterrupted("fiscal", head[invhead.cguid]) &&
               updateRows(db(), invhead, {{invhead.fisdelayeddelivery, true}},
                          invoice && !isBlank(invhead.fisseccode) && isBlank(invhead.fisjir)) > 0;
    });
}

bool printingFiscalises() {
    const QDate from = app().company.infisfrom;
    return from.isValid() && from >= QDate(2013, 1, 1);
}

bool fiscaliseStoredInvoice(const Record& key, bool delayedDelivery) {
    const Component data = doCompFactory("data", "factory", "invoice");
    if (!data || !data->dataRead({}, key))
        return false;
    return data->execTask("FISKAL", {{"delayeddelivery", delayedDelivery}});
}

void fiscaliseOnRequest(const Record& key, bool delayedDelivery) {
    const std::optional<Record> stored =
        select(invhead).where(equals(invhead.uq_id, key.value(invhead.uq_id.name))).first(db());
    if (!stored || isEmpty((*stored)[invhead.fisjir])) {
        fiscaliseStoredInvoice(key, delayedDelivery);
        return;
    }
    // A JIR in hand whose store stood is the one stored; its mark is looked for, so that the work area forgets it.
    attempt([&] {
        if (settledWhetherStored((*stored)[invhead.cguid], false))
            letJirGo((*stored)[invhead.cguid]);
    });
    const QDateTime came =
        select(invsending)
            .columns({invsending.answeredat})
            .where(equals(invsending.invguid, (*stored)[invhead.cguid]) && equals(invsending.service, "fiscal"))
            .value(db())
            .dateTime();
    notify(QString("Račun %1 već je fiskaliziran.\nJIR: %2%3")
               .arg(QString((*stored)[invhead.docrefnum]).trimmed(), QString((*stored)[invhead.fisjir]).trimmed(),
                    came.isValid() ? "\nDodijeljen " + displayMoment(came) : QString()));
}

void storeJirsInHand() {
    // Told here alone, as the start asks nothing else of the file: from now on it is sound, so no press finds it so.
    if (const std::optional<QString> aside = keepDamagedJirsAside())
        tell(*aside, Question::Icon::Warning, "Fiskalizacija");
    for (const JirInHand& held : jirsInHand()) {
        attempt([&] {
            const std::optional<Record> invoice =
                select(invhead).where(equals(invhead.cguid, held.invoice)).first(db());
            // One that this work area's database does not hold is another database's under the same name.
            if (!invoice || !settledWhetherStored(held.invoice, false))
                return;
            InvoiceSending sending("fiscal", *invoice);
            // Another workstation sending it now may get a JIR of its own; the next start finds out.
            if (sending.claim() == InvoiceSending::Claim::Elsewhere)
                return;
            if (!wantsFiscalisation(sending.invoice()))
                letJirGo(held.invoice);
            else
                storeJir(sending, held, false);
        });
    }
}

bool InvoiceModel::doFiskal(bool delayedDelivery) {
    Cursor& head = cursor(invhead);
    if (!head.hasRow() || !wantsFiscalisation(head.row()))
        return true;

    const QString number = QString(head[invhead.docrefnum]).trimmed();
    if (!settledWhetherStored(head[invhead.cguid], true))
        return false;
    InvoiceSending sending("fiscal", head.row());
    if (sending.claim() == InvoiceSending::Claim::Elsewhere) {
        // The other workstation's answer is awaited for about as long as its request may take. It may have had its JIR
        // and not yet stored it: it keeps the invoice until it does, or until its lease has run out.
        notify(QString("Račun %1 upravo se fiskalizira na drugoj radnoj stanici. Čeka se njegov JIR.").arg(number));
        sending.awaitOther(std::chrono::milliseconds(qint64(settingNumber("fiscal.timelimit", 30)) * 1500));
        prompts().clearNotice();
        sending.showIn(head);
        if (!isEmpty(head[invhead.fisjir]))
            return true;
        tell(QString("Račun %1 fiskalizira se na drugoj radnoj stanici, a njegov JIR još nije spremljen. Pokušajte "
                     "kasnije.")
                 .arg(number),
             Question::Icon::Information, "Fiskalizacija");
        return false;
    }
    const Record& stored = sending.invoice();
    // What leaves is the invoice as it is stored now, not as this model once read it; the model shows that too.
    sending.showIn(head);
    moveInChildren(invhead);
    if (!wantsFiscalisation(stored)) {
        attempt([&] { letJirGo(stored[invhead.cguid]); });
        return true;
    }
    // The JIR that this workstation holds is stored, and the authority is not asked again.
    if (const std::optional<JirInHand> held = jirInHand(stored[invhead.cguid])) {
        const JirStored done = storeJir(sending, *held, true);
        if (done == JirStored::Here)
            notify(QString("JIR računa %1 spremljen je uz račun.\nJIR: %2").arg(number, held->jir));
        return showStored(done, sending, head, *held);
    }
    // A request with the invoice's security code may have reached the authority, which then holds its record: it
    // goes again only as a late delivery of that same record.
    const QString earlierCode = QString(stored[invhead.fisseccode]).trimmed();
    const bool late = delayedDelivery || !earlierCode.isEmpty();

    const bool test = usesFiscalTestService();
    if (test)
        notify("Fiskalni podaci se šalju na test server", 5s);
    Fisko fisko;
    fisko.setServerPath(fiscalServiceAddress(test));
    if (QFileInfo::exists("fis.log"))
        fisko.outXmlFile = "fis_rn_req.xml";
    fisko.zaglavlje.datumVrijeme = now();
    fisko.racun = fiscalInvoice(stored, sending.lines(), late);

    QByteArray request = fisko.createXml();
    QString code = fisko.racun.zastKod.trimmed();
    if (!earlierCode.isEmpty() && code != earlierCode) {
        fisko.racun.zastKod = code = earlierCode;
        request = fiscal::invoiceRequest(fisko.zaglavlje, fisko.racun);
    }
    Record leaving;
    if (code.isEmpty())
        notify("Kreiranje zaštitnog koda nije uspjelo.", 2s);
    else
        leaving = {{invhead.fisseccode, code}, {invhead.docislocked, true}};
    if (late && !code.isEmpty())
        leaving.set(invhead.fisdelayeddelivery, true);
    try {
        sending.leaving(request, leaving);
    } catch (const Error& refusal) {
        // Whatever became of the store, nothing has left: the database's failure says what is known of the store, and
        // then that.
        if (!refusal.isFault()) {
            tell(refusal.message(), Question::Icon::Information, "Fiskalizacija");
            return false;
        }
        logError(refusal);
        if (!toldAlready(refusal))
            tell(refusal.message() + QString("\nRačun %1 nije poslan Poreznoj upravi.").arg(number),
                 Question::Icon::Stop, "Fiskalizacija");
        return false;
    }
    head.acceptValues(leaving);

    fisko.sendXml(request);
    const QString jir = fisko.soapJir().trimmed();
    if (!jir.isEmpty()) {
        const JirInHand got{.invoice = stored[invhead.cguid],
                            .workArea = app().workAreaName,
                            .number = number,
                            .jir = jir,
                            .code = code,
                            .late = late};
        // Held before its store begins, so that a program that ends at any moment from now on leaves it to its next
        // start or press. Where it cannot be held, it is stored all the same, and only a store that fails too is told.
        attempt([&] { holdJir(got); });
        return showStored(storeJir(sending, got, true), sending, head, got);
    }
    notify(fisko.refusal().isEmpty() ? QString("Dodjela JIR-a nije uspjela.")
                                     : "Dodjela JIR-a nije uspjela.\n" + fisko.refusal(),
           2s);
    Record answer;
    if (!code.isEmpty())
        answer.set(invhead.fisdelayeddelivery, true);
    try {
        if (!fisko.requestLeft() || fisko.saidNotTaken())
            sending.notLeft(answer);
        else
            sending.unanswered(answer);
    } catch (const Error& error) {
        // What the authority said is told, and what the operator can do with it: an invoice that got no JIR goes
        // again as a late delivery, as the request stays one that may have left.
        const QString said = !fisko.refusal().isEmpty() ? fisko.refusal()
                             : fisko.lastError()        ? fisko.lastError()->message()
                                                        : QString();
        QString message =
            QString("Dodjela JIR-a računu %1 nije uspjela.%2\n").arg(number, said.isEmpty() ? QString() : "\n" + said) +
            toldUnstored("To se nije moglo spremiti uz račun", error);
        if (!code.isEmpty())
            message += "\nRačun se sljedeći put šalje kao naknadna dostava.";
        logError(message);
        tell(message, Question::Icon::Stop, "Fiskalizacija");
        return false;
    }
    head.acceptValues(answer);
    return false;
}

} // namespace vestar
