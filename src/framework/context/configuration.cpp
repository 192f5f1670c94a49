#include "framework/context/configuration.h"

namespace vestar {
namespace {

using Edit = std::function<bool(Record& level, const QString& member)>;

bool isMemberName(const QString& segment) {
    static const QRegularExpression wellFormed(R"(\A[A-Za-z_]\w*\z)");
    return wellFormed.match(segment).hasMatch();
}

/// Empty for a malformed key.
QStringList segments(const QString& key) {
    const QStringList path = key.split('.');
    return std::ranges::all_of(path, isMemberName) ? path : QStringList();
}

/// Walks the path segment by segment, making the levels that are missing. A level made before a segment that fails
/// stays, so that a key added in parts leaves what it could add.
bool addMember(Record& level, const QStringList& path, const Value& value) {
    if (!isMemberName(path.first()))
        return false;
    if (path.size() == 1) {
        level.set(path.first(), value);
        return true;
    }
    const Value member = level.value(path.first(), Record());
    if (!member.is(Value::Type::Record))
        return false;
    Record inner = member.record();
    const bool added = addMember(inner, path.mid(1), value);
    level.set(path.first(), inner);
    return added;
}

/// Applies `edit` to the level that holds the path's last member. Missing levels are kept only when it succeeds.
bool editLevel(Record& level, const QStringList& path, const Edit& edit) {
    if (path.size() < 2)
        return !path.isEmpty() && edit(level, path.first());

    const Value member = level.value(path.first(), Record());
    if (!member.is(Value::Type::Record))
        return false;
    Record inner = member.record();
    if (!editLevel(inner, path.mid(1), edit))
        return false;
    level.set(path.first(), inner);
    return true;
}

} // namespace

Value Configuration::getValue(const QString& key) const {
    const QStringList path = segments(key);
    Value found = path.isEmpty() ? Value() : Value(m_root);
    for (const QString& member : path)
        found = found.is(Value::Type::Record) ? found.record().value(member) : Value();
    return found;
}

QString Configuration::text(const QString& key) const {
    const Value value = getValue(key);
    return value.isText() ? value.text() : QString();
}

bool Configuration::setValue(const QString& key, const Value& value) {
    return editLevel(m_root, segments(key), [&](Record& level, const QString& member) {
        if (!level.has(member))
            return false;
        level.set(member, value);
        return true;
    });
}

bool Configuration::addKey(const QString& key, const Value& value) {
    return addMember(m_root, key.split('.'), value);
}

bool Configuration::delKey(const QString& key) {
    return editLevel(m_root, segments(key), [](Record& level, const QString& member) { return level.remove(member); });
}

} // namespace vestar
