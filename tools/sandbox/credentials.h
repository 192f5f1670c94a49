#pragma once

#include "platform/crypto/identity.h"

namespace vestar::sandbox {

/// Throw-away certificates and a software smart card in one folder. Each is made when it is first asked for, and
/// used again from then on.
class Credentials {
public:
    static constexpr const char* cardPin = "1234";
    static constexpr const char* filePassword = "sandbox";

    explicit Credentials(const QString& folder);

    /// PEM: the authority that issued everything here.
    QString authorityFile() const;
    /// For 127.0.0.1 and localhost.
    Identity serverIdentity() const;
    /// A PKCS #12 file with a signing certificate of this name, under `filePassword`.
    QString signingFile(const QString& name) const;

    /// Makes a SoftHSM card with a login and a signing certificate, and points this process, and the processes that it
    /// starts from then on, at it. Gives the path of the PKCS #11 library.
    QString insertCard() const;
    /// Points this process, and the processes that it starts from then on, at the card that insertCard() made.
    void useCard() const;

private:
    QString cardConfigurationFile() const;

    QString m_folder;
};

} // namespace vestar::sandbox
