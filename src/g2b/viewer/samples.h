#pragma once

namespace vestar {

/// The `cguid` under which the sample transit conversation is filed. No declaration has it.
inline constexpr char sampleConversationGuid[] = "5A3C1E0B7D9F4E62A8B1C4D7E0F39016";

/// Stores every document of `resources/sample/messages` in the sample office, as replies to the messages that they
/// name. They concern none of the sample declarations, whose statuses stay as they are.
void addSampleMessages();

} // namespace vestar
