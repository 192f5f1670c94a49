#pragma once

#include "controls/containers/container.h"
#include "controls/fields/text_field.h"
#include "tariff/taric/browser/pick.h"

namespace vestar {

/// The additional codes and certificates that the operator has collected, as lists joined by ";".
class TaricCodePanel : public Container {
public:
    TaricCodePanel();

    /// Takes the members `addcode` of a search parameter.
    void showAdditionalCodes(const Record& codes);
    void showCertificates(const QStringList& codes);
    void copyTo(TaricData& data) const;

    /// Puts the measure's additional code first in its field, which keeps at most one other.
    void takeAdditionalCode(const Measure& measure);
    /// Puts the line's certificate, if any, in place of those of the measure's other lines of the same condition.
    void takeCertificate(const Measure& measure, const MeasureCondition& line);

private:
    TextField m_eu{ColumnSpec{"fldaddcodeeu", ColumnType::Text, 20}, {.caption = "EU", .width = 11, .tabStop = false}};
    TextField m_hr{ColumnSpec{"fldaddcodehr", ColumnType::Text, 20}, {.caption = "HR", .width = 11, .tabStop = false}};
    TextField m_certificates{ColumnSpec{"fldproddoccert", ColumnType::Text, 500},
                             {.caption = "Priloženi dokumenti/certifikati", .width = 30, .tabStop = false}};
};

} // namespace vestar
