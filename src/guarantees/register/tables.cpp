/*
 * Defines the one shared instance of each layout the header declares.
 */
#include "guarantees/register/tables.h"

namespace vestar {

const Gua gua;
const CountriesLayout guanotvaloth{"guanotvaloth"};

} // namespace vestar
