#include "platform/cursor/data_session.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

namespace vestar {

DataSession::DataSession() = default;
DataSession::~DataSession() = default;

Cursor& DataSession::create(const Layout& layout) {
    return put(Cursor(layout));
}

Cursor& DataSession::create(const QString& alias, std::vector<ColumnSpec> columns) {
    return put(Cursor(alias, std::move(columns)));
}

Cursor& DataSession::put(const Cursor& cursor) {
    if (Cursor* open = find(cursor.alias()))
        return *open = cursor;
    return *m_cursors.emplace_back(std::make_unique<Cursor>(cursor));
}

void DataSession::close(const QString& alias) {
    std::erase_if(m_cursors, [closed = find(alias)](const auto& cursor) { return cursor.get() == closed; });
}

Cursor* DataSession::find(const QString& alias) const {
    for (const auto& cursor : m_cursors) {
        if (equalsIgnoringCase(cursor->alias(), alias))
            return cursor.get();
    }
    return nullptr;
}

Cursor& DataSession::operator[](const QString& alias) const {
    if (Cursor* cursor = find(alias))
        return *cursor;
    throw Error(QString("Tablica '%1' nije otvorena.").arg(alias));
}

QStringList DataSession::aliases() const {
    QStringList aliases;
    for (const auto& cursor : m_cursors)
        aliases << cursor->alias();
    return aliases;
}

} // namespace vestar
