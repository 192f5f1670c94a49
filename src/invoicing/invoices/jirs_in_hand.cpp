#include "invoicing/invoices/jirs_in_hand.h"

#include "framework/context/app.h"
#include "invoicing/invoices/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <functional>

namespace vestar {
namespace {

QString heldFile() {
    return userDataFolder() + "/jirs_in_hand.json";
}

/// Keeps the other programs of this user on the machine from changing the file while one changes it.
class FileHold {
public:
    explicit FileHold(const QString& path) : m_lock(path + ".lock") {
        if (!m_lock.tryLock(5000))
            throw Error(QString("Datoteka %1 ne može se zauzeti.").arg(path), Error::general,
                        {QString::number(m_lock.error())});
    }

private:
    QLockFile m_lock;
};

/// Of every work area.
QList<JirInHand> readHeld(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        throw Error(QString("Datoteka %1 nije ispravna, pa se ne zna koje JIR-ove ova radna stanica čuva.").arg(path),
                    Error::general, {parsed.errorString()});
    QList<JirInHand> held;
    for (const QJsonValue& each : document.object().value("jirs").toArray()) {
        const QJsonObject entry = each.toObject();
        held << JirInHand{.invoice = entry.value("invoice").toString(),
                          .workArea = entry.value("workArea").toString(),
                          .number = entry.value("number").toString(),
                          .jir = entry.value("jir").toString(),
                          .code = entry.value("code").toString(),
                          .late = entry.value("late").toBool(),
                          .mark = entry.value("mark").toString()};
    }
    return held;
}

/// Replaces the file whole, or takes it away once it holds nothing.
void writeHeld(const QString& path, const QList<JirInHand>& held) {
    if (held.isEmpty()) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw Error(QString("Datoteka %1 ne može se obrisati.").arg(path));
        return;
    }
    QJsonArray entries;
    for (const JirInHand& jir : held)
        entries.append(QJsonObject{{"invoice", jir.invoice},
                                   {"workArea", jir.workArea},
                                   {"number", jir.number},
                                   {"jir", jir.jir},
                                   {"code", jir.code},
                                   {"late", jir.late},
                                   {"mark", jir.mark}});
    writeFile(path, QJsonDocument(QJsonObject{{"jirs", entries}}).toJson());
}

bool isOf(const JirInHand& held, const QString& workArea, const QString& cguid) {
    return held.workArea == workArea && held.invoice == cguid;
}

/// Changes the entries of the file while it is held; `changing` tells whether it changed any.
void change(const std::function<bool(QList<JirInHand>&)>& changing) {
    const QString path = heldFile();
    const FileHold hold(path);
    QList<JirInHand> held = readHeld(path);
    if (changing(held))
        writeHeld(path, held);
}

} // namespace

Record JirInHand::onTheInvoice() const {
    // An invoice that has its JIR is fiscalised and must never change again. It says "Naknadna dostava računa" as the
    // authority's record of that JIR does, whatever was ticked while the JIR was on its way.
    return {{invhead.fisjir, jir}, {invhead.fisdelayeddelivery, late}, {invhead.docislocked, true}};
}

QList<JirInHand> jirsInHand() {
    QList<JirInHand> held = readHeld(heldFile());
    held.removeIf([](const JirInHand& each) { return each.workArea != app().workAreaName; });
    return held;
}

std::optional<JirInHand> jirInHand(const QString& cguid) {
    for (const JirInHand& held : jirsInHand()) {
        if (held.invoice == cguid)
            return held;
    }
    return std::nullopt;
}

void holdJir(const JirInHand& jir) {
    change([&](QList<JirInHand>& held) {
        held.removeIf([&](const JirInHand& each) { return isOf(each, jir.workArea, jir.invoice); });
        held << jir;
        return true;
    });
}

void letJirGo(const QString& cguid) {
    // Most invoices were never held, and the file is then not there at all.
    if (!QFileInfo::exists(heldFile()))
        return;
    change([&](QList<JirInHand>& held) {
        return held.removeIf([&](const JirInHand& each) { return isOf(each, app().workAreaName, cguid); }) > 0;
    });
}

} // namespace vestar
