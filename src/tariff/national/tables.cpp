/*
 * Defines the one shared instance of each national tariff table description.
 */
#include "tariff/national/tables.h"

namespace vestar {

const CustTariff custtariff;
const CustTariffNome custtariffnome;
const TrosGrp trosgrp;
const CarTecaji cartecaji;

} // namespace vestar
