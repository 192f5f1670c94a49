#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vestar {

class SanitaryModel;

/// The inspectorate's answer to one request.
struct GsiAnswer {
    struct Entry {
        QString kod;
        QString opis;
    };

    QString idzahtjeva; ///< the number under which the request was registered; may be empty
    bool imagreske = false;
    QList<Entry> listagresaka;
    bool withheld = false; ///< nothing was sent, since the inspectorate has the request already; the operator was told
};

/// The client of the inspectorate's service: fill the account and the address, send, read the outcome.
///
///     GsiClient client;
///     client.usr = ..., client.pwd = ..., client.url = gsiServiceAddress(true), client.testmode = true;
///     client.send(xml);
///     if (client.lastHttpStatus == 200)
///         answer = GsiClient::procmsgresp(client.lastresp);
class GsiClient {
public:
    QString usr;
    QString pwd;
    QUrl url;
    bool testmode = false;

    /// Posts the UTF-8 request over TLS to the verified server, with the account's credentials. Throws Error when no
    /// whole answer came within the time limit of setting "gsi.timelimit" (seconds); the window keeps painting.
    void send(const QByteArray& request);

    int lastHttpStatus = 0;
    QByteArray lastresp;

    /// Throws Error for a body that is no answer of the service.
    static GsiAnswer procmsgresp(const QByteArray& body);
};

/// The test or the production service on the host of setting "gsi.host". Throws Error when the host is unset.
QUrl gsiServiceAddress(bool test);

/// Sends the model's current request, as it is stored (one never saved is not sent), and stores the number that the
/// inspectorate gives it, or the errors for which it refused the request. What goes is stored with the request before
/// it leaves, and a request goes again only as clearToSend() allows: an answered one only when what it carries was
/// changed since, else the operator is told what the inspectorate did with it and that a change saved since is not
/// part of the request; one that may have left without an answer only as it went, when the operator says that the
/// inspectorate never got it; an answer that is `withheld` tells that nothing went. Nothing when nothing was sent or
/// no answer came. The operator has seen the data that is missing, the errors that the service lists, once, and a
/// number that could not be stored, and a notice stays until the next key: that the request went, that it was
/// refused, or that it is not known whether the inspectorate got it.
std::optional<GsiAnswer> submitSanitaryRequest(SanitaryModel& model);

/// Told when a request that was never saved is to be sent or written: only what is stored goes to the inspectorate.
inline const QString saveFirst = "Zahtjev još nije snimljen. Snimite ga prije izvoza ili slanja.";

/// What stays on the screen when the inspectorate refused the request, or it was not sent.
inline const QString requestRefused = "Zahtjev je odbijen";
/// What stays on the screen when the request may have reached the inspectorate, which never answered it.
inline const QString requestMayHaveArrived = "Nije poznato je li sanitarna inspekcija zaprimila zahtjev.";

} // namespace vestar
