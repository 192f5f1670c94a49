#pragma once

namespace vestar {

class Registry;

/// Module "authcode": the register of authorisation codes, which only an administrator may open.
void installAuthorisationCodes(Registry& registry);

} // namespace vestar
