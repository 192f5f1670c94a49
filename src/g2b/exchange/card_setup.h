#pragma once

#include "platform/crypto/card.h"

namespace vestar {

/// The card has one certificate for the connection to the service and one for signatures.
enum class CardRole { Client, Signer };

/// The operator's certificate for a role. The first need settles the reader and asks for the PIN, and both hold for
/// the run. Throws Error, in words for the operator, and then keeps nothing, so that the next need starts over.
Identity cardIdentity(CardRole role);
/// Lets go of the card and its login, for both roles: only then is a card found that was pulled out and put back.
void dropCard();

/// The one reader that has a card; the operator chooses when there are several readers and no such one.
int chooseSlot(const QList<CardSlot>& readerSlots, CardRole role);

} // namespace vestar
