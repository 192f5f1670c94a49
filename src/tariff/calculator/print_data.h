#pragma once

#include "tariff/calculator/calculation_row.h"

namespace vestar {

class DataSession;

/// One printed duty of a calculation row.
struct DutyLine : Layout {
    explicit DutyLine(const QString& alias) : Layout(alias, alias) {}
    Integer rbr_im{this, "rbr_im"};   ///< the item
    Integer rbr_sta{this, "rbr_sta"}; ///< the calculation row, counted over all items
    Text tar_br{this, "tar_br", 10};
    Number fakvrido{this, "fakvrido", 13, 2}; ///< the row's value, on one of its lines only
    Text sifdav{this, "sifdav", 3};           ///< the kind of duty
    Number osndav{this, "osndav", 17, 3};
    Number stodav{this, "stodav", 12, 2};
    Number izndav{this, "izndav", 14, 2};
    // Left empty, for forms that name them.
    Text pozicija{this, "pozicija", 20};
    Text brojdek{this, "brojdek", 22};
    Text rubr_a{this, "rubr_a", 20};
    Text tip{this, "tip", 1};
};

/// The lines before equal duties are merged, with what only a row's first line carries.
struct DetailedDutyLine : DutyLine {
    using DutyLine::DutyLine;
    Text osjtb{this, "osjtb", 10};
    Number uk_izn_dav{this, "uk_izn_dav", 14, 2}; ///< the row's whole amount, with the road fees, which have no line
    Number min_izn{this, "min_izn", 14, 2};
};

extern const DutyLine c_gdavobr;
extern const DetailedDutyLine c_gdavobr2;

/// Opens `c_gdavobr` and `c_gdavobr2` anew for the form "IE015OBRDUG", which starts on the first. `rows` are the
/// calculation rows of all items, each with its `rbr_im`; their amounts are computed again from their stored rates
/// and bases. Throws Error, having opened nothing, when a row cannot be calculated.
void prepData2(const QList<Record>& rows, DataSession& session);

} // namespace vestar
