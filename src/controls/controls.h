#pragma once

// Everything that a view is made of.

#include "controls/commands/button.h"
#include "controls/containers/container.h"
#include "controls/containers/page_frame.h"
#include "controls/containers/separator.h"
#include "controls/fields/check_field.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/edit_field.h"
#include "controls/fields/text_field.h"
#include "controls/grid/grid.h"
