#pragma once

#include "app/forms/standard_form.h"

namespace vestar {

/// What printing an invoice offers: the invoice, and for a free-of-charge type its posting notice, each in the variant
/// and with the copies that the invoice's type gives (the standard variant and one copy where it gives none).
std::vector<PrintForm> invoicePrintForms(const Record& head);

} // namespace vestar
