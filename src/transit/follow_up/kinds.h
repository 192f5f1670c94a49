#pragma once

namespace vestar {

/// What tells the three documents apart that follow a transit movement.
struct FollowUpKind {
    enum class Replies { OfTheMovement, OfTheDestination };

    const char* caption;
    const char* document;   ///< in the accusative, for a refused save: "Obavijest o dolasku je u međuvremenu ..."
    const char* scheme;     ///< of its message
    const char* prefix;     ///< of the draft file and of the envelope's description
    const char* sendButton; ///< a standard command
    const char* formId;
    const char* madeFrom = nullptr; ///< the `doctype` of the received message that fills a new document

    bool editorSends = true;
    /// Its list sends, fetches the inbox and exports XML, under the proposed name `xmlName`.
    bool listSends = true;
    const char* xmlName = "";
    int messageLimit = 200;

    // Ctrl+R in its list
    Replies asksFor = Replies::OfTheMovement;
    bool reloadsAfterAsking = false;
};

inline constexpr FollowUpKind arrivalNotification{
    .caption = "NCTS - Obavijest o dolasku",
    .document = "Obavijest o dolasku",
    .scheme = "CC007A",
    .prefix = "c0007a_",
    .sendButton = "cmdexpg2b_ie007",
    .formId = "IE007OSNPOD",
    .editorSends = false,
    .xmlName = "C0007A",
    .messageLimit = 0,
    .asksFor = FollowUpKind::Replies::OfTheDestination,
};

inline constexpr FollowUpKind unloadingRemarks{
    .caption = "NCTS - bilješke o istovaru",
    .document = "Bilješke o istovaru",
    .scheme = "CC044A",
    .prefix = "c0044a_",
    .sendButton = "cmdexpg2b_ie044",
    .formId = "IE044OSNPOD",
    .madeFrom = "CC043",
    .listSends = false,
    .reloadsAfterAsking = true,
};

inline constexpr FollowUpKind nonArrivalInformation{
    .caption = "NCTS - Informacije o nepristigloj pošiljci",
    .document = "Informaciju o nepristigloj pošiljci",
    .scheme = "CC141A",
    .prefix = "c0141a_",
    .sendButton = "cmdexpg2b_ie141",
    .formId = "IE141OSNPOD",
    .madeFrom = "CC140",
    .xmlName = "C0141A",
};

} // namespace vestar
