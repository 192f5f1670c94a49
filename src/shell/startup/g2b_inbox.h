#pragma once

namespace vestar {

class Registry;

inline constexpr char g2bModule[] = "g2bmsg";

/// Reads the documents in the desktop G2B client's folders into the message store.
void chkG2bMsg();
void chkG2bMsgAndRetire();
/// From now on they are read every five minutes.
void addG2bChecker();
void removeG2bChecker();

/// Offers the four to dashboard commands.
void installG2bInbox(Registry& registry);

} // namespace vestar
