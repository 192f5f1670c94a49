#pragma once

#include "platform/crypto/card.h"
#include "sandbox/customs/customs_service.h"
#include "support/office.h"

namespace vestar {

/// Gives an Office a card in its reader, a running customs service and the desktop client's folders, which are under
/// "G2B documents" in the working folder.
///
///     struct Transit : testing::Test {
///         Office office;
///         Customs customs{office};
///     };
///
///     list.press("cmdexpg2b_cc015").press("cmdreloadg2b");
///     EXPECT_EQ(list.cell("MRN"), customs.lastMessage().mrn);
class Customs : public sandbox::CustomsService {
public:
    enum class Pin { AlreadyEntered, ToBeAsked };

    explicit Customs(Office& office, Pin pin = Pin::AlreadyEntered);
    ~Customs();

    /// Answers the next PIN dialog.
    static void enterPin(const QString& pin = sandbox::Credentials::cardPin);

private:
    Customs(const sandbox::Credentials& credentials, Pin pin);

    std::optional<CardReaders> m_login;
};

} // namespace vestar
