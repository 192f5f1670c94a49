#pragma once

#include "platform/crypto/identity.h"

#include <QList>

namespace vestar {

struct CardSlot {
    QString description;
    bool hasCard = false;
};

enum class KeyUsage { KeyEncipherment, NonRepudiation };

/// The smart-card readers behind one PKCS #11 library. Every failure throws Error; none holds the PIN.
///
/// All objects over one library share its login, as the card itself does. The library stays loaded while one of
/// them or an Identity from one of them lives; loading it anew is what finds a card that was put in meanwhile.
class CardReaders {
public:
    explicit CardReaders(const QString& libraryPath);

    QList<CardSlot> readerSlots() const;
    bool isLoggedIn(int slot) const;
    /// A card locks itself after a few wrong PINs, so an empty one is refused without asking it.
    void login(int slot, const QString& pin);
    /// The first certificate for this usage that has its key on the card. Needs a login.
    std::optional<Identity> identity(int slot, KeyUsage usage) const;

private:
    struct Library;
    std::shared_ptr<Library> m_library;
};

} // namespace vestar
