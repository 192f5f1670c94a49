#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "framework/context/app.h"
#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/sender.h"
#include "g2b/tables.h"
#include "intrastat/declaration/tables.h"
#include "platform/crypto/card.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/sql/database.h"
#include "platform/values/guid.h"
#include "sandbox/customs/customs_service.h"
#include "shell/g2b_settings.h"
#include "shell/startup/installation.h"

#include <QUuid>

namespace vestar {
namespace {

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// The kinds by which customs answers an Intrastat form, in turn: a registration, a refusal, an error in the XML, the
/// same error again under an id of its own, and another firm's registration.
QString intrastatAnswer(int number) {
    static const char* const kinds[] = {"IR905A", "IR906A", "CC917A", "CC917A", "IR905A"};
    const int variant = number % 5;
    QString text = QString::fromUtf8(readFile(resourcePath(QString("sample/messages/%1.xml").arg(kinds[variant]))));
    static const QRegularExpression docUuid("DocUuid>[^<\\s]+");
    // Of a period of no form of the office, so that only the forms that go are told apart by their answers.
    text.replace(docUuid, "DocUuid>" + newId()).replace("2026-02", "2019-01");
    if (variant == 2 || variant == 3) {
        static const QRegularExpression traderMsgId("TraderMsgId>[^<\\s]+");
        text.replace("NTA.HR", "ISA.HR")
            .replace("-MSG.NCTS", "-MSG.INST")
            .replace(traderMsgId, QString("TraderMsgId>press-growth-%1").arg(number / 5));
    }
    if (variant == 4)
        text.replace(QString("TraderId>%1<").arg(app().company.oib), "TraderId>99999999999<");
    return text;
}

/// A copy of the sample office's Intrastat form, of a period of its own that no sample answer names.
qint64 copyOfSampleForm(const QString& number, const QString& month) {
    Record head = select(insthead).orderBy(insthead.uq_id).first(db()).value();
    const qint64 sample = head[insthead.uq_id];
    head.remove(insthead.uq_id.name);
    head.set(insthead.cguid, getGuid())
        .set(insthead.declrefnum, number)
        .set(insthead.refperyear, "2019")
        .set(insthead.refpermonth, month)
        .set(insthead.custstatcode, "")
        .set(insthead.regrefnum, "");
    const qint64 form = insertRow(db(), insthead, head);
    for (Record item : select(institem).where(equals(institem.puq_id, sample)).rows(db())) {
        item.remove(institem.uq_id.name);
        insertRow(
            db(), institem,
            item.set(institem.cguid, getGuid()).set(institem.puq_id, form).set(institem.pcguid, head[insthead.cguid]));
    }
    return form;
}

/// One office that sends to two stand-ins of customs, each holding the answers of its own number of the office's
/// other forms. What it stores is gone when it ends.
class TwoInboxes {
public:
    TwoInboxes() : m_credentials("sandbox"), m_few(m_credentials), m_many(m_credentials) {
        m_lastMessage = select(g2bmsg).columns({maxOf(g2bmsg.uq_id)}).value(db()).integer();
        m_lastListed = select(g2blisted).columns({maxOf(g2blisted.uq_id)}).value(db()).integer();
        const QString cardLibrary = m_credentials.insertCard();
        m_many.writeSettings(cardLibrary);
        m_manyPort = setting("g2b.port");
        m_few.writeSettings(cardLibrary);
        m_fewPort = setting("g2b.port");
        setSetting("g2b.host", setting("g2b.testhost"));
        setSetting("g2b.tempfolder", QDir::currentPath());
        setG2b();
        m_login.emplace(cardLibrary).login(0, sandbox::Credentials::cardPin);
        m_few.answersByItself = m_many.answersByItself = false;
    }
    ~TwoInboxes() {
        dropCard();
        deleteRows(db(), g2bmsg, greaterThan(g2bmsg.uq_id, m_lastMessage));
        deleteRows(db(), g2blisted, greaterThan(g2blisted.uq_id, m_lastListed));
        for (const qint64 form : m_forms) {
            deleteRows(db(), institem, equals(institem.puq_id, form));
            deleteRows(db(), insthead, equals(insthead.uq_id, form));
        }
    }
    Q_DISABLE_COPY_MOVE(TwoInboxes)

    /// Sends a form to the service, which takes it and leaves it unanswered, and gives the service `answers` answers
    /// to other forms, which the office fetches, stores and acknowledges.
    void prepare(bool many, FormController& list, const QString& number, int answers) {
        sandbox::CustomsService& service = use(many);
        m_forms << copyOfSampleForm(number, many ? "11" : "10");
        list.execTask("RELOAD");
        require(list.findData(SearchParam::byField(insthead.declrefnum, number)), number + " in the list");
        list.moveInChildren();
        list.execTask("SENDG2B");
        require(service.accepted.size() == 1, "the form taken by customs");
        for (int i = 0; i < answers; ++i)
            service.post(intrastatAnswer(i), newId());
        fetchG2bMessages(intrastatApplication);
        fetchG2bMessages(intrastatApplication);
        require(service.unacknowledged() == 0, "every answer stored and acknowledged");
    }

    /// Writes what years of answers to the office's other forms leave: each stored, its id kept, and acknowledged at
    /// the service, which holds them all.
    void holdYearsOfAnswers(bool many, int answers) {
        sandbox::CustomsService& service = use(many);
        static const char* const kinds[] = {"IR905", "IR906", "CC917"};
        Transaction transaction(db());
        for (int i = 0; i < answers; ++i) {
            const QString id = newId(), to = newId(), kind = kinds[i % 3];
            service.inbox.append({.docUuid = id, .corId = to, .appId = "ISA.HR", .acknowledged = true});
            insertRow(db(), g2bmsg,
                      {{g2bmsg.cguid, getGuid()},
                       {g2bmsg.docuuid, id},
                       {g2bmsg.corid, to},
                       {g2bmsg.appid, "ISA.HR"},
                       {g2bmsg.doctype, kind},
                       {g2bmsg.msgtype, kind + 'A'},
                       {g2bmsg.locrefnum, QString("2019-%1").arg(i % 5000)}});
            insertRow(db(), g2blisted, {{g2blisted.docuuid, id}});
        }
        transaction.commit();
    }

    /// The form's press, which finds its answer still awaited.
    double press(bool many, FormController& list, const QString& number) {
        sandbox::CustomsService& service = use(many);
        require(list.findData(SearchParam::byField(insthead.declrefnum, number)), number + " in the list");
        list.moveInChildren();
        service.calls.clear();
        const double time = millisecondsOf([&] { list.execTask("SENDG2B"); });
        require(service.calls == QStringList{"listMsgBox"}, "one listing, and nothing fetched or sent");
        return time;
    }

private:
    sandbox::CustomsService& use(bool many) {
        app().config.setValue("g2b.service.port", many ? m_manyPort : m_fewPort);
        return many ? m_many : m_few;
    }

    sandbox::Credentials m_credentials;
    sandbox::CustomsService m_few;
    sandbox::CustomsService m_many;
    QString m_fewPort;
    QString m_manyPort;
    std::optional<CardReaders> m_login;
    qint64 m_lastMessage = 0;
    qint64 m_lastListed = 0;
    QList<qint64> m_forms;
};

} // namespace

Comparison measurePressGrowth() {
    Desk desk(smallArea);
    TwoInboxes customs;
    const Form list = openList(desk.program(), "inst");
    customs.prepare(false, *list, "9900001", 6);
    customs.prepare(true, *list, "9900002", 600);
    Comparison result = sideBySide(
        101, [&] { return customs.press(true, *list, "9900002"); },
        [&] { return customs.press(false, *list, "9900001"); });
    closeForm(list);
    return result;
}

Comparison measurePressYears() {
    const std::unique_ptr<Desk> desk = Desk::onServerOr(smallArea);
    TwoInboxes customs;
    const Form list = openList(desk->program(), "inst");
    customs.prepare(false, *list, "9900003", 0);
    customs.holdYearsOfAnswers(false, 200);
    customs.prepare(true, *list, "9900004", 0);
    customs.holdYearsOfAnswers(true, 20'000);
    Comparison result = sideBySide(
        101, [&] { return customs.press(true, *list, "9900004"); },
        [&] { return customs.press(false, *list, "9900003"); });
    closeForm(list);
    return result;
}

} // namespace vestar
