#pragma once

#include "data/database/db.h"
#include "data/database/work_area.h"
#include "framework/caches/local_tables.h"
#include "platform/environment/resources.h"
#include "support/office.h"
#include "tariff/taric/tables.h"

namespace vestar {

/// A new office with the sample's TARIC rows.
struct TaricOffice : testing::Test {
    explicit TaricOffice(OfficeOptions options = {}) : office(std::move(options)) {
        loadRows(db(), resourcePath("sample"), "taric");
        refreshLocalTables();
    }

    static void addMeasure(const QString& code, const QString& area, const QString& type, const Record& more = {}) {
        Record row{{taric_mea.gdnomecode, code}, {taric_mea.geoarea, area}, {taric_mea.meatype, type}};
        insertRow(db(), taric_mea, row.merge(more));
    }

    /// The column `meacond`, from lines such as "B 1 N990 27" and "B 2 - 08": code, number, certificate, action.
    static Record conditions(const QStringList& lines) {
        QString xml = "<t:measureConditions xmlns:t='TARIC:export'>";
        for (const QString& line : lines) {
            const QStringList words = line.split(' ');
            const QString certificate = words[2] == "-" ? QString() : words[2];
            xml += QString("<t:measureCondition><t:conditionCode>%1</t:conditionCode>"
                           "<t:compnentSequenceNumber> %2 </t:compnentSequenceNumber>"
                           "<t:certificateTypeCode>%3</t:certificateTypeCode><t:certificateCode>%4</t:certificateCode>"
                           "<t:actionCode>%5</t:actionCode></t:measureCondition>")
                       .arg(words[0], words[1], certificate.left(1), certificate.mid(1), words[3]);
        }
        return {{taric_mea.meacond, xml + "</t:measureConditions>"}};
    }

    /// The qualifier of a unit that has none as the TARIC tables store it: one blank.
    static void padQualifiers() { db().execute("UPDATE taric_mea_unt SET qlf = ' ' WHERE qlf = '' OR qlf IS NULL"); }

    static void dropTable(const QString& table) { db().execute(Sql("DROP TABLE " + table)); }

    Office office;
};

} // namespace vestar
