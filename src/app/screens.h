#pragma once

// What a module's screens are made of. A file that needs one part only includes that part.

#include "app/data/data_controller.h"
#include "app/editor/document_controller.h"
#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "framework/component/registry.h"
