#pragma once

#include <QByteArray>
#include <QMap>

#include <optional>

namespace vestar {

/// An HTTP/1.1 request or response.
struct HttpMessage {
    QByteArray startLine;
    QMap<QByteArray, QByteArray> headers; ///< by lower-case name
    QByteArray body;

    /// Of a response; 0 for a request.
    int status() const { return startLine.split(' ').value(1).toInt(); }
    /// With its length, on a connection that then closes.
    QByteArray toBytes() const;

    /// Nothing while `received` is not yet a whole message. A body without a stated length ends when the peer has
    /// `closed` the connection. Throws Error for what is not HTTP.
    static std::optional<HttpMessage> parse(const QByteArray& received, bool closed);
};

} // namespace vestar
