/*
 * Lays out the editor of the device register in two tabs, general and fiscal, and ties it to the
 * register's factory.
 */
#include "app/editor/editor_view.h"
#include "master/office/factories.h"
#include "master/office/tables.h"

namespace vestar {
namespace {

struct DeviceView : EditorView {
    DeviceView() {
        setContent(
            Tabs{Page{"pgbasic", "Osnovno",
                      Form{field(devices.device_id), field(devices.devicename), field(devices.location),
                           field(devices.ou_id, {.caption = "Posl :"})}},
                 Page{"pgfiscal", "Fiskalni podaci",
                      Form{field(devices.fisdevcode, {.caption = "Oznaka uređaja:"}), field(devices.fiscertname)}}});
    }
};

} // namespace

// Sets a view alone; the model and the controller remain those that the base factory provides.
DeviceFactory::DeviceFactory() : OfficeFactory(devices, "Uređaji", {devices.devicename}) {
    editor().shownIn<DeviceView>();
}

} // namespace vestar
