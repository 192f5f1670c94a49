/*
 * Reads and rewrites two line-based files of one form, one for settings and one for secrets. Each
 * call loads its file afresh and nothing is cached, so a change on disk is seen by the next call.
 * Reading and writing both locate a key through find(), and a write changes or adds lines in
 * memory before the whole file is written back. Number, list and match queries all build on
 * setting(), while secrets look to the environment first.
 */
#include "platform/settings/settings.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

#include <QFileInfo>

namespace vestar {
namespace {

const QString settingsPath = "vestar.ini";
const QString secretsPath = "vestar.secrets";

/// Values are taken as they stand: commas, semicolons and backslashes mean nothing special.
class IniFile {
public:
    explicit IniFile(const QString& path) {
        if (QFileInfo::exists(path))
            m_lines = decodeText(readFile(path)).remove(u'\r').split(u'\n');
        // bytes() ends the text with a line break, which split() turns into an empty last item;
        // left in, it would add a blank line at each rewrite.
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
    }

    QString value(const QString& key) const {
        const qsizetype line = find(key).line;
        // Cuts at the first "=" alone, so "a = b=c" gives "b=c". A missing line and a blank value
        // both give "".
        const QString text = line < 0 ? QString() : m_lines[line].section(u'=', 1).trimmed();
        return isQuoted(text) ? text.mid(1).chopped(1) : text;
    }

    void set(const QString& key, const QString& value) {
        if (value.contains(u'\n') || value.contains(u'\r'))
            throw Error(QString("Postavka %1 ne smije imati više redaka.").arg(key));
        // Quotes keep outer blanks from being trimmed on reading. A value that already has quotes
        // gets a second pair, since value() takes one pair off.
        const QString written = value != value.trimmed() || isQuoted(value) ? u'"' + value + u'"' : value;
        const QString line = key.section(u'.', key.contains(u'.') ? 1 : 0) + " = " + written;
        const Place place = find(key);
        // The text before "=" is kept, with its indentation and spelling of the key.
        if (place.line >= 0)
            m_lines[place.line] = m_lines[place.line].section(u'=', 0, 0) + "= " + written;
        else if (place.sectionEnd >= 0)
            m_lines.insert(place.sectionEnd, line);
        else
            m_lines << u'[' + sectionOf(key) + u']' << line;
    }

    QByteArray bytes() const { return (m_lines.join(u'\n') + u'\n').toUtf8(); }

private:
    struct Place {
        qsizetype line = -1;
        qsizetype sectionEnd = -1;
    };

    static bool isQuoted(const QString& text) {
        return text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
    }

    static QString sectionOf(const QString& key) { return key.contains(u'.') ? key.section(u'.', 0, 0) : QString(); }

    // Where a key stands twice, the last line wins, for reading and writing alike.
    Place find(const QString& key) const {
        Place place{.sectionEnd = sectionOf(key).isEmpty() ? 0 : -1};
        QString section;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString line = m_lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
                continue;
            const QString name = line.section(u'=', 0, 0).trimmed();
            if (line.startsWith(u'[') && line.endsWith(u']'))
                section = line.mid(1).chopped(1).trimmed();
            else if (line.contains(u'=') && equalsIgnoringCase(section.isEmpty() ? name : section + u'.' + name, key))
                place.line = i;
            // Blank lines and comments never get here, so a new key goes right after the section's
            // last entry: with the header at index 3, an entry at 4 and a blank at 5, it is
            // inserted at 5.
            if (equalsIgnoringCase(section, sectionOf(key)))
                place.sectionEnd = i + 1;
        }
        return place;
    }

    QStringList m_lines;
};

IniFile readSecrets() {
#ifdef Q_OS_UNIX
    // A missing file has no permission bits and passes, giving an empty IniFile. setSecret() comes
    // through here too, so it also refuses a file open to others.
    if (QFile::permissions(secretsPath) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
        throw Error(QString("Datoteku %1 smije čitati samo njezin vlasnik (chmod 600).").arg(secretsPath));
#endif
    return IniFile(secretsPath);
}

} // namespace

QString setting(const QString& key, const QString& fallback) {
    const QString value = IniFile(settingsPath).value(key);
    return value.isEmpty() ? fallback : value;
}

int settingNumber(const QString& key, int fallback) {
    bool isNumber = false;
    // The fallback goes in as text, so an unset key passes the same conversion.
    const int number = setting(key, QString::number(fallback)).toInt(&isNumber);
    if (!isNumber)
        throw Error(QString("Postavka %1 u datoteci %2 mora biti cijeli broj.").arg(key, settingsPath));
    return number;
}

QStringList settingList(const QString& key) {
    QStringList items;
    for (const QString& item : setting(key).split(u',')) {
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    }
    return items;
}

bool settingMatches(const QString& key, const QString& value) {
    const QString wanted = value.trimmed();
    // The whole setting is compared first, so a value that itself holds a comma can match. Case
    // counts here, unlike in keys.
    return !wanted.isEmpty() && (setting(key) == wanted || settingList(key).contains(wanted));
}

void setSetting(const QString& key, const QString& value) {
    IniFile file(settingsPath);
    file.set(key, value);
    writeFile(settingsPath, file.bytes());
}

QString secret(const QString& key) {
    const QString fromEnvironment = qEnvironmentVariable(("VESTAR_" + key.toUpper().replace(u'.', u'_')).toUtf8());
    return fromEnvironment.isEmpty() ? readSecrets().value(key) : fromEnvironment;
}

// While the environment variable is set and not empty, secret() goes on returning that, whatever
// is stored here.
void setSecret(const QString& key, const QString& value) {
    IniFile secrets = readSecrets();
    secrets.set(key, value);
    writeFile(secretsPath, secrets.bytes(), FileAccess::OwnerOnly);
}

} // namespace vestar
