#pragma once

// Everything that a declaration's view is assembled from, but the trader and driver blocks.

#include "guarantees/controls/calculation_group.h"
#include "guarantees/controls/catalogue.h"
#include "guarantees/controls/grids.h"
#include "guarantees/controls/groups.h"
#include "guarantees/controls/guarantee_group.h"
#include "guarantees/controls/named_code.h"
