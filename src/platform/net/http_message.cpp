/*
 * Writes an HTTP message as bytes and reads one back from bytes that may still be arriving.
 * parse() keeps no state, so it needs everything received so far on each call; it takes the head
 * apart first and then lets wholeBody() choose how the end of the body is found. An empty optional
 * means that more bytes are needed, while a bad length or start line throws.
 */
#include "platform/net/http_message.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

qsizetype lengthFrom(const QByteArray& text, int base) {
    bool ok = false;
    const int length = text.trimmed().toInt(&ok, base);
    if (!ok || length < 0)
        throw Error("HTTP poruka ima neispravnu duljinu.");
    return length;
}

std::optional<QByteArray> joinChunks(const QByteArray& chunks) {
    QByteArray body;
    for (qsizetype at = 0;;) {
        const qsizetype lineEnd = chunks.indexOf("\r\n", at);
        if (lineEnd < 0)
            return std::nullopt;
        const qsizetype length = lengthFrom(chunks.sliced(at, lineEnd - at).split(';').first(), 16);
        if (length == 0)
            return body;
        // Steps over the size line, the data and the line end after it: in "5\r\nhello\r\n0\r\n"
        // the first line end is at 1, so the next size line starts at 1 + 2 + 5 + 2 = 10.
        at = lineEnd + 2 + length + 2;
        if (at > chunks.size())
            return std::nullopt;
        body += chunks.sliced(lineEnd + 2, length);
    }
}

std::optional<QByteArray> wholeBody(const HttpMessage& message, const QByteArray& rest, bool closed) {
    // Chunking is looked at first, so a content-length beside it is ignored.
    if (message.headers.value("transfer-encoding").toLower().contains("chunked"))
        return joinChunks(rest);
    if (!message.headers.contains("content-length"))
        return closed ? std::optional(rest) : std::nullopt;
    const qsizetype length = lengthFrom(message.headers["content-length"], 10);
    return rest.size() >= length ? std::optional(rest.first(length)) : std::nullopt;
}

} // namespace

QByteArray HttpMessage::toBytes() const {
    QByteArray head = startLine + "\r\n";
    for (const auto& [name, value] : headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "content-length: " + QByteArray::number(body.size()) + "\r\nconnection: close\r\n\r\n" + body;
}

std::optional<HttpMessage> HttpMessage::parse(const QByteArray& received, bool closed) {
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = received.first(headEnd).split('\n');
    HttpMessage message{lines.takeFirst().trimmed()};
    if (!message.startLine.contains("HTTP/1."))
        throw Error("Odgovor poslužitelja nije HTTP poruka.");
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // Lower case lets wholeBody() find a name however the peer wrote it; a repeated name keeps
        // its last value.
        message.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
    }

    const std::optional<QByteArray> body = wholeBody(message, received.sliced(headEnd + 4), closed);
    if (!body)
        return std::nullopt;
    message.body = *body;
    return message;
}

} // namespace vestar
