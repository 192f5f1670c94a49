#include "platform/sql/engines.h"

#include <QRegularExpression>

namespace vestar {

bool isOdbcConnectionText(const QString& location) {
    static const QRegularExpression item(R"((^|;)\s*(DRIVER|DSN)\s*=)", QRegularExpression::CaseInsensitiveOption);
    return location.contains(item);
}

std::unique_ptr<Database> openDatabase(const QString& location, OpenMode mode) {
    return isOdbcConnectionText(location) ? openOdbc(location) : openSqlite(location, mode);
}

} // namespace vestar
