/*
 * Looks the name up in the registry first, so that an unknown form ends in a warning and false and
 * never reaches doForm().
 */
#include "legacy/shell_parts/host_forms.h"

#include "framework/component/component.h"
#include "framework/component/registry.h"
#include "platform/environment/prompts.h"

namespace vestar {

bool runHostForm(const QString& name, const Record& parameters) {
    if (!registry().form(name)) {
        tell("Obrazac " + name + " nije ugrađen.", Question::Icon::Warning, "Pazite");
        return false;
    }
    doForm(name, parameters);
    return true;
}

} // namespace vestar
