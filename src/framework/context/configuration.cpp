#include "framework/context/configuration.h"

namespace vestar {
namespace {

using Edit = std::function<bool(Record& level, const QString& member)>;

/// Empty for a malformed key.
QStringList segments(const QString& key) {
    static const QRegularExpression wellFormed(R"(\A[A-Za-z_]\w*(\.[A-Za-z_]\w*)*\z)");
    return wellFormed.match(key).hasMatch() ? key.split('.') : QStringList();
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
    return editLevel(m_root, segments(key), [&](Record& level, const QString& member) {
        level.set(member, value);
        return true;
    });
}

bool Configuration::delKey(const QString& key) {
    return editLevel(m_root, segments(key), [](Record& level, const QString& member) { return level.remove(member); });
}

} // namespace vestar
