#pragma once

#include "platform/values/record.h"

#include <QList>

namespace vestar {

/// Saves an invoice of the type `type` with the header's values `header` and a line for each of `lines`, whose net
/// (`iznbp`) and rate (`por_stopa`) give the tax and the gross as typing them would. Answers the stored header;
/// throws Error when the save is refused.
Record storeInvoice(const QString& type, const QList<Record>& lines, const Record& header = {});

/// Gives the first line of the stored invoice of `uq_id` the net `net`, with its tax and gross, as an operator who
/// opens it would. "" when it is saved, else why not.
QString changeFirstLine(qint64 uq_id, Decimal net);

/// The invoices of the sample office: a non-cash and a cash one, and a free-of-charge one with its posting notice.
void addSampleServiceInvoices();

} // namespace vestar
