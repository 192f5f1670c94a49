#include "platform/sql/odbc/connection_text.h"

#include "platform/settings/settings.h"
#include "platform/sql/database.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace vestar::odbc {
namespace {

const QString bindingKey = "database.passwordfor";

// What decides where a connection goes, under the names that the driver manager and the usual drivers take.
const QStringList targetKeys{"DSN", "FILEDSN", "SERVER", "SERVERNAME", "ADDRESS", "ADDR", "HOST", "PORT", "DATABASE"};

struct Item {
    QString key; ///< in upper case
    QString value;
    qsizetype from = 0; ///< where the item begins in the text
    qsizetype to = 0;   ///< just after its value
};

// attribute=value;... where a value in braces may hold ';' and doubles each '}'.
QList<Item> itemsOf(const QString& text) {
    QList<Item> items;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype equalsAt = text.indexOf(u'=', at);
        if (equalsAt < 0)
            break;
        QString key = text.mid(at, equalsAt - at);
        const qsizetype from = at + key.lastIndexOf(u';') + 1;
        key = key.mid(key.lastIndexOf(u';') + 1).trimmed().toUpper();
        at = equalsAt + 1;
        while (at < text.size() && text[at].isSpace())
            ++at;
        QString value;
        qsizetype to = 0;
        if (at < text.size() && text[at] == u'{') {
            for (++at; at < text.size(); ++at) {
                if (text[at] == u'}' && (at + 1 == text.size() || text[at + 1] != u'}'))
                    break;
                value += text[at];
                at += text[at] == u'}';
            }
            to = std::min(at + 1, text.size());
            at = text.indexOf(u';', at);
        } else {
            const qsizetype end = text.indexOf(u';', at);
            value = text.mid(at, end < 0 ? -1 : end - at).trimmed();
            to = end < 0 ? text.size() : end;
            at = end;
        }
        items.append({key, value, from, to});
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

const Item* itemOf(const QList<Item>& items, const QString& key) {
    const auto found = std::ranges::find(items, key, &Item::key);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

QString withSilenceFound(const QString& connectionText,
                         const std::function<QString(const QString&)>& driverOfDataSource) {
    const QList<Item> items = itemsOf(connectionText);
    const Item* named = itemOf(items, "DRIVER");
    const Item* dataSource = itemOf(items, "DSN");
    const QString driver = named ? named->value : dataSource ? driverOfDataSource(dataSource->value) : QString();
    QString text = connectionText;
    const auto add = [&](const QString& item) {
        if (!text.isEmpty() && !text.endsWith(u';'))
            text += u';';
        text += item;
    };
    if (driver.contains("SQL Server", Qt::CaseInsensitive) || driver.contains("msodbcsql", Qt::CaseInsensitive)) {
        const std::pair<QString, QString> keepAlive[] = {{"KeepAlive", "2"}, {"KeepAliveInterval", "1"}};
        for (const auto& [key, seconds] : keepAlive) {
            if (!itemOf(items, key.toUpper()))
                add(key + u'=' + seconds);
        }
        return text;
    }
    if (!driver.contains("PostgreSQL", Qt::CaseInsensitive) && !driver.contains("psqlodbc", Qt::CaseInsensitive))
        return text;
    // The server finds a workstation gone so too, and ends its transaction, whose locks would keep the others waiting,
    // even where the network comes back before anyone has noticed. psqlODBC refuses a connection whose own keepalive
    // keywords and libpq's disagree.
    QStringList limits{"keepalives=1", "keepalives_count=2", "tcp_user_timeout=3000",
                       "options='-c tcp_keepalives_idle=2 -c tcp_keepalives_interval=1 -c tcp_keepalives_count=2 -c "
                       "tcp_user_timeout=3000'"};
    if (!itemOf(items, "KEEPALIVETIME"))
        limits << "keepalives_idle=2";
    if (!itemOf(items, "KEEPALIVEINTERVAL"))
        limits << "keepalives_interval=1";
    // What the work area gives libpq itself comes after, so that it holds.
    if (const Item* own = itemOf(items, "PQOPT"))
        return text.replace(own->from, own->to - own->from,
                            "pqopt={" + limits.join(u' ') + u' ' + QString(own->value).replace("}", "}}") + u'}');
    add("pqopt={" + limits.join(u' ') + u'}');
    return text;
}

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
