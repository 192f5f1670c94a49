#pragma once

#include <QUrl>

namespace vestar {

// Today's page of a tariff number at the authorities' sites. The settings `taric.hrsite` and `taric.eusite` give the
// scheme and host.

QUrl nationalTaricPage(const QString& tariffNumber, const QString& origin);
QUrl euTaricPage(const QString& tariffNumber);

} // namespace vestar
