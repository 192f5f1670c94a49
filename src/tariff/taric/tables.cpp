/*
 * Defines the table objects once for the program; the header's extern declarations give these
 * constants the external linkage they would otherwise lack.
 */
#include "tariff/taric/tables.h"

namespace vestar {

const TaricNom taric_nom;
const TaricMea taric_mea;
const TaricMeaTyp taric_mea_typ;
const TaricMeaSer taric_mea_ser;
const TaricCodes taric_mea_cnd("taric_mea_cnd", "cond_code", 1);
const TaricCodes taric_mea_act("taric_mea_act", "act_code", 2);
const TaricGeoZon taric_geo_zon;
const TaricGeoZonCmp taric_geo_zon_cmp;
const TaricDtyExp taric_dty_exp;

} // namespace vestar
