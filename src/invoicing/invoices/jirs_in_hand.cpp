#include "invoicing/invoices/jirs_in_hand.h"

#include "framework/context/app.h"
#include "invoicing/invoices/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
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

bool isHexadecimal(QStringView text) {
    return std::ranges::all_of(text, [](QChar each) {
        return (each >= u'0' && each <= u'9') || (each >= u'a' && each <= u'f') || (each >= u'A' && each <= u'F');
    });
}

/// As the tax authority gives it: 36 characters, hexadecimal digits in groups of 8, 4, 4, 4 and 12 between "-".
bool isJir(const QString& text) {
    const QStringList groups = text.split(u'-');
    constexpr qsizetype sizes[] = {8, 4, 4, 4, 12};
    return std::ranges::equal(groups, sizes, [](const QString& group, qsizetype size) {
        return group.size() == size && isHexadecimal(group);
    });
}

bool isSecurityCode(const QString& text) {
    return text.size() == 32 && isHexadecimal(text);
}

/// The entry as this workstation writes it, or none.
std::optional<JirInHand> wholeEntry(const QJsonValue& each) {
    const QJsonObject entry = each.toObject();
    const auto isText = [&](const char* name) { return entry.value(name).isString(); };
    if (!isText("invoice") || !isText("workArea") || !isText("number") || !isText("jir") || !isText("code") ||
        !entry.value("late").isBool() || !isText("mark"))
        return std::nullopt;
    JirInHand held{.invoice = entry.value("invoice").toString(),
                   .workArea = entry.value("workArea").toString(),
                   .number = entry.value("number").toString(),
                   .jir = entry.value("jir").toString(),
                   .code = entry.value("code").toString(),
                   .late = entry.value("late").toBool(),
                   .mark = entry.value("mark").toString()};
    if (held.invoice.isEmpty() || !isJir(held.jir) || !isSecurityCode(held.code))
        return std::nullopt;
    return held;
}

/// What the file holds, of every work area.
struct Held {
    QList<JirInHand> jirs; ///< its entries that are whole
    /// How it is damaged, for the error log; empty where it is sound.
    QString damage;
    bool unreadable = false; ///< nothing of it could be read
};

/// Throws Error only when the file is there and cannot be read at all.
Held readHeld(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &parsed);
    const QJsonValue entries = document.object().value("jirs");
    if (parsed.error != QJsonParseError::NoError || !entries.isArray())
        return {.damage = parsed.error != QJsonParseError::NoError ? parsed.errorString() : "nema popisa \"jirs\"",
                .unreadable = true};
    Held held;
    int notWhole = 0;
    for (const QJsonValue& each : entries.toArray()) {
        if (const std::optional<JirInHand> whole = wholeEntry(each))
            held.jirs << *whole;
        else
            ++notWhole;
    }
    if (notWhole > 0)
        held.damage = QString("zapisa koji nisu potpuni: %1 od %2").arg(notWhole).arg(entries.toArray().size());
    return held;
}

/// A name beside the file that no other file has, which says that it was damaged and when it was kept aside.
QString asideName(const QString& path) {
    const QFileInfo file(path);
    const QString stem = file.dir().filePath(file.completeBaseName() + ".damaged-" + now().toString("yyyyMMdd-HHmmss"));
    QString name = stem + ".json";
    for (int next = 2; QFileInfo::exists(name); ++next)
        name = QString("%1-%2.json").arg(stem).arg(next);
    return name;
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

/// Where a damaged file went.
struct KeptAside {
    QString as;
    bool unreadable; ///< nothing of it could be read
};

/// Changes the entries of the file while it is held; `changing` tells whether it changed any. A damaged file is first
/// kept aside, and its whole entries take its place.
std::optional<KeptAside> change(const std::function<bool(QList<JirInHand>&)>& changing) {
    const QString path = heldFile();
    const FileHold hold(path);
    Held held = readHeld(path);
    std::optional<KeptAside> aside;
    if (!held.damage.isEmpty()) {
        aside = {.as = asideName(path), .unreadable = held.unreadable};
        if (!QFile::rename(path, aside->as))
            throw Error(QString("Datoteka %1 nije ispravna, a ne može se preimenovati u %2.").arg(path, aside->as));
        logError(QString("Datoteka %1 nije ispravna (%2), pa je preimenovana u %3.").arg(path, held.damage, aside->as));
    }
    if (changing(held.jirs) || aside)
        writeHeld(path, held.jirs);
    return aside;
}

} // namespace

Record JirInHand::onTheInvoice() const {
    // An invoice that has its JIR is fiscalised and must never change again. It says "Naknadna dostava računa" as the
    // authority's record of that JIR does, whatever was ticked while the JIR was on its way.
    return {{invhead.fisjir, jir}, {invhead.fisdelayeddelivery, late}, {invhead.docislocked, true}};
}

QList<JirInHand> jirsInHand() {
    QList<JirInHand> held = readHeld(heldFile()).jirs;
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

std::optional<QString> keepDamagedJirsAside() {
    if (!QFileInfo::exists(heldFile()))
        return std::nullopt;
    const std::optional<KeptAside> aside = change([](QList<JirInHand>&) { return false; });
    if (!aside)
        return std::nullopt;
    return (aside->unreadable
                ? QString("Datoteka %1 nije ispravna, pa se JIR-ovi koje ova radna stanica čuva ne mogu pročitati.")
                : QString("U datoteci %1 neki JIR-ovi koje ova radna stanica čuva nisu potpuni, pa se ne mogu "
                          "pročitati."))
               .arg(QDir::toNativeSeparators(heldFile())) +
           QString(" Datoteka je spremljena kao %1, a rad se nastavlja bez tih JIR-ova.\nRačun čiji je JIR bio među "
                   "njima, a uz račun još nije spremljen, pri sljedećoj se fiskalizaciji ponovo šalje Poreznoj upravi, "
                   "kao naknadna dostava istog računa.")
               .arg(QDir::toNativeSeparators(aside->as));
}

} // namespace vestar
