#include "platform/sql/odbc/connection_text.h"

#include "platform/settings/settings.h"
#include "platform/sql/database.h"

#include <QCryptographicHash>
#include <QStringList>

namespace vestar::odbc {
namespace {

const QString bindingKey = "database.passwordfor";

// What decides where a connection goes, under the names that the driver manager and the usual drivers take.
const QStringList targetKeys{"DSN", "FILEDSN", "SERVER", "SERVERNAME", "ADDRESS", "ADDR", "HOST", "PORT", "DATABASE"};

struct Item {
    QString key; ///< in upper case
    QString value;
};

// attribute=value;... where a value in braces may hold ';' and doubles each '}'.
QList<Item> itemsOf(const QString& text) {
    QList<Item> items;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype equalsAt = text.indexOf(u'=', at);
        if (equalsAt < 0)
            break;
        QString key = text.mid(at, equalsAt - at);
        key = key.mid(key.lastIndexOf(u';') + 1).trimmed().toUpper();
        at = equalsAt + 1;
        while (at < text.size() && text[at].isSpace())
            ++at;
        QString value;
        if (at < text.size() && text[at] == u'{') {
            for (++at; at < text.size(); ++at) {
                if (text[at] == u'}' && (at + 1 == text.size() || text[at + 1] != u'}'))
                    break;
                value += text[at];
                at += text[at] == u'}';
            }
            at = text.indexOf(u';', at);
        } else {
            const qsizetype end = text.indexOf(u';', at);
            value = text.mid(at, end < 0 ? -1 : end - at).trimmed();
            at = end;
        }
        items.append({key, value});
        if (at < 0)
            break;
        ++at;
    }
    return items;
}

/// The server and database that the text names, in one form: keys and values in lower case, in a fixed order.
/// The fall-back server of the installation counts as its primary one.
QString targetOf(const QString& connectionText) {
    const QList<Item> items = itemsOf(connectionText);
    QStringList target;
    for (const QString& key : targetKeys) {
        for (const Item& item : items)
            if (item.key == key)
                target << key.toLower() + u'=' + item.value.toLower();
    }
    QString joined = target.join(u';');
    const QString primary = setting("database.primaryserver").toLower();
    const QString fallBack = setting("database.fallbackserver").toLower();
    if (!primary.isEmpty() && !fallBack.isEmpty())
        joined.replace(fallBack, primary);
    return joined;
}

// The binding names the password it was made for, so that a new one, put in for another server, is bound anew. It
// lies in the secrets beside the password itself, so the fingerprint tells nobody more than the file does.
QString fingerprintOf(const QString& password) {
    return QCryptographicHash::hash(("vestar.database.password\n" + password).toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(16);
}

} // namespace

void checkConnectionText(const QString& connectionText) {
    const QList<Item> items = itemsOf(connectionText);
    for (const QString& key : targetKeys + QStringList{"DRIVER"}) {
        if (std::ranges::count(items, key, &Item::key) > 1)
            throw DatabaseError(QString("veza navodi %1 više puta").arg(key), {}, {});
    }
    for (const Item& item : items) {
        const bool isFile = item.value.contains(u'/') || item.value.contains(u'\\');
        if (item.key == "DRIVER" && isFile && !settingList("database.driverfiles").contains(item.value))
            throw DatabaseError(QString("upravljački program zadan je datotekom \"%1\", a postavka "
                                        "database.driverfiles ne dopušta tu datoteku")
                                    .arg(item.value),
                                {}, {});
    }
}

void checkPasswordTarget(const QString& connectionText, const QString& password) {
    const QString binding = secret(bindingKey);
    const QString target = targetOf(connectionText);
    if (binding.section(u' ', 0, 0) == fingerprintOf(password) && binding.section(u' ', 1) != target)
        throw DatabaseError(QString("spremljena lozinka vrijedi za \"%1\", pa se ne šalje na \"%2\" (ako vrijedi i "
                                    "tamo, uklonite redak passwordfor odjeljka [database] u vestar.secrets)")
                                .arg(binding.section(u' ', 1), target),
                            {}, {});
}

void bindPassword(const QString& connectionText, const QString& password) {
    const QString binding = fingerprintOf(password) + u' ' + targetOf(connectionText);
    if (secret(bindingKey) != binding)
        setSecret(bindingKey, binding);
}

QString attributeOf(const QString& connectionText, const QString& key) {
    for (const Item& item : itemsOf(connectionText))
        if (item.key == key.toUpper())
            return item.value;
    return {};
}

} // namespace vestar::odbc
