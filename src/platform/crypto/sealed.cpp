/*
 * Encrypts texts with libsodium's secretbox under one key from the settings, and decrypts them. A
 * sealed text is the marker followed by the Base64 of nonce, authentication code and ciphertext,
 * in that order. seal() makes the key when there is none, while unseal() needs the one that is
 * there; both read it through sealingKey(), which checks its length.
 */
#include "platform/crypto/sealed.h"

#include "platform/crypto/sodium_library.h"
#include "platform/diagnostics/error.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

const QString keyName = "sealing.key";
const QString marker = "sealed:";
constexpr int nonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication code make 40.
constexpr int overhead = nonceSize + crypto_secretbox_MACBYTES;

unsigned char* raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    sodium().randombytes_buf(bytes.data(), count);
    return bytes;
}

QByteArray sealingKey() {
    // An empty secret decodes to no bytes and so fails the same length check as a damaged one.
    const QByteArray key = QByteArray::fromBase64(secret(keyName).toLatin1());
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Error(QString("Ključ za spremljene lozinke (%1) nije postavljen ili nije ispravan.").arg(keyName));
    return key;
}

} // namespace

QString seal(const QString& plain) {
    if (plain.isEmpty())
        return {};
    // A key that is present but malformed is not replaced: sealingKey() throws instead, because a
    // new key would make the texts sealed earlier unreadable.
    if (secret(keyName).isEmpty())
        setSecret(keyName, randomBytes(crypto_secretbox_KEYBYTES).toBase64());

    QByteArray key = sealingKey(), message = plain.toUtf8(), box = randomBytes(nonceSize);
    // Growing the array keeps the nonce at its front. For a text of 10 bytes the box has 24 + 16 +
    // 10 = 50 bytes, which is 68 characters of Base64 and 75 with the marker.
    box.resize(overhead + message.size());
    sodium().crypto_secretbox_easy(raw(box) + nonceSize, raw(message), message.size(), raw(box), raw(key));
    return marker + box.toBase64();
}

QString unseal(const QString& stored) {
    if (!isSealed(stored))
        return stored;
    QByteArray key = sealingKey(), box = QByteArray::fromBase64(stored.mid(marker.size()).toLatin1());
    // The lower bound keeps the size from going negative for a box that is too short, which the
    // next condition refuses before the library is called.
    QByteArray message(std::max<qsizetype>(box.size() - overhead, 0), '\0');
    // The length passed covers the code and the ciphertext without the nonce. Opening fails for a
    // wrong key as well as for a changed byte.
    if (box.size() < overhead || sodium().crypto_secretbox_open_easy(raw(message), raw(box) + nonceSize,
                                                                     box.size() - nonceSize, raw(box), raw(key)) != 0)
        throw Error(QString("Spremljena lozinka ne može se pročitati ključem ove instalacije (%1).").arg(keyName));
    return QString::fromUtf8(message);
}

bool isSealed(const QString& text) {
    return text.startsWith(marker);
}

} // namespace vestar
