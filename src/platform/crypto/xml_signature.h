#pragma once

#include "platform/crypto/identity.h"

#include <QStringList>

namespace vestar {

/// Signs the elements whose attribute `Id` has one of the given values: an XML signature in the exclusive canonical
/// form, with the certificate, added as the last child of the root. Every other byte of the UTF-8 document stays as
/// it is. Throws Error unless each id names exactly one element.
QByteArray signXml(const QByteArray& document, const QStringList& ids, const Identity& signer,
                   Digest digest = Digest::Sha256);

/// Checks a signature that signXml() made, as a recipient would: each reference's digest, and the signature value
/// against the key of `signer`, whatever certificate the document carries. Throws Error, saying what fails, unless it
/// holds and covers each of `ids`.
void verifyXml(const QByteArray& document, const QStringList& ids, const Certificate& signer);

} // namespace vestar
