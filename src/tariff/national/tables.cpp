#include "tariff/national/tables.h"

namespace vestar {

const CustTariff custtariff;
const TrosGrp trosgrp;
const CarTecaji cartecaji;

} // namespace vestar
