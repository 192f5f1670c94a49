#pragma once

// What the network plugin and the program share. It is all inline, since each of the two has its own copy.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QUrl>

struct evp_pkey_st;

namespace vestar {

/// Where a TLS connection goes, and what it proves and trusts.
struct TlsSettings {
    QString host;
    quint16 port = 443;
    /// PEM; empty means the authorities of the system.
    QByteArray authorities;
    /// The client's certificate as DER, for a server that asks for one, with its key, which must outlive the
    /// connection.
    QByteArray certificate;
    evp_pkey_st* key = nullptr;
};

/// A connection to a server that must prove itself. What is written waits until it has.
class TlsConnection {
public:
    virtual ~TlsConnection() = default;

    virtual void write(const QByteArray& bytes) = 0;
    /// Runs the event loop, taking no user input, until bytes arrive, the connection changes or the deadline passes.
    virtual void wait(QDeadlineTimer deadline) = 0;
    virtual QByteArray readAll() = 0;
    virtual bool isVerified() const = 0;
    virtual bool isClosed() const = 0;
    virtual QString errorString() const = 0;
};

/// A file fetched over the network: its bytes, or the number and text of what failed.
struct Download {
    QByteArray body;
    int error = 0;
    QString errorString;
};

/// The caller owns the connection, which is under way.
using ConnectTls = TlsConnection* (*)(const TlsSettings& settings);
/// Whether TLS can be had at all on this workstation.
using HasTls = bool (*)();
/// Waits, taking no user input, until the file has come or nothing has arrived for `silenceAllowedMs`.
using FetchFile = void (*)(const QUrl& url, int silenceAllowedMs, Download& result);

constexpr char networkPlugin[] = "vestar-net";
constexpr char connectTlsFunction[] = "vestarConnectTls";
constexpr char hasTlsFunction[] = "vestarHasTls";
constexpr char fetchFileFunction[] = "vestarFetchFile";

} // namespace vestar
