#pragma once

namespace vestar {

/// Gives each accepted sample declaration the messages that its status stands for, and its row in the register.
void addSampleCharges();

} // namespace vestar
