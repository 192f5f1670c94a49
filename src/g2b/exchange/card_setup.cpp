#include "g2b/exchange/card_setup.h"

#include "framework/context/app.h"
#include "g2b/exchange/card_dialogs.h"
#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

struct OpenCard {
    CardReaders readers;
    int slot;
};

std::optional<OpenCard> card;

CardReaders openReaders() {
    try {
        return CardReaders(app().config.text("g2b.service.PKCS11Dll"));
    } catch (const Error& error) {
        throw Error("Ne mogu otvoriti PKCS11Storage", Error::outsideComponent, {error.message(), "PKCS#11"});
    }
}

OpenCard openCard(CardRole role) {
    CardReaders readers = openReaders();
    const int slot = chooseSlot(readers.readerSlots(), role);
    if (!readers.isLoggedIn(slot))
        readers.login(slot, askForPin());
    return {readers, slot};
}

} // namespace

int chooseSlot(const QList<CardSlot>& readerSlots, CardRole role) {
    const bool signer = role == CardRole::Signer;
    if (readerSlots.isEmpty())
        throw Error(signer ? "Ne postoji čitač ili kartica" : "Umetnite čitač");
    if (std::ranges::count(readerSlots, true, &CardSlot::hasCard) == 1)
        return int(std::ranges::find(readerSlots, true, &CardSlot::hasCard) - readerSlots.begin());
    if (readerSlots.size() == 1)
        throw Error(signer ? "Umetnite karticu u čitač i ponovite postupak." : "Nedostaje kartica");

    QStringList lines;
    for (const CardSlot& slot : readerSlots)
        lines << slot.description + (slot.hasCard ? " (token present)" : "");
    const std::optional<int> chosen = chooseReader(lines);
    if (!chosen)
        throw Error("GREŠKA  - nije moguće odabrati čitač");
    return *chosen;
}

Identity cardIdentity(CardRole role) {
    const OpenCard open = card ? *std::exchange(card, std::nullopt) : openCard(role);
    const std::optional<Identity> identity = open.readers.identity(
        open.slot, role == CardRole::Signer ? KeyUsage::NonRepudiation : KeyUsage::KeyEncipherment);
    if (!identity)
        throw Error("Ne postoje ogovarajući certifikati");

    card = open;
    if (role == CardRole::Client)
        app().config.addKey("g2b.version", "2");
    return *identity;
}

void dropCard() {
    card.reset();
}

} // namespace vestar
