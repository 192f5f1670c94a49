#pragma once

#include "master/code_lists/code_and_name.h"

namespace vestar {

/// A customs office: its reference number and its name. F5 lists the offices whose number begins with the typed text.
/// The number's column has `customsOfficeLookup`. It sends no UpdateRuledObjects note.
struct CustomsOfficeField : CodeAndName {
    CustomsOfficeField(FieldSource code, FieldSource name, QString caption = "carinarnica",
                       const QString& toolTip = "Obavezan podatak - otpremna carinarnica");
};

} // namespace vestar
