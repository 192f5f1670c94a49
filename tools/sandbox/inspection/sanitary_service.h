#pragma once

#include "sandbox/https_server.h"

namespace vestar::sandbox {

/// Stands in for the sanitary inspectorate's service, at its test and its production path. It answers each request
/// in the way that `answer` says, and refuses an account other than `user` and `password` while those are set.
class SanitaryService {
public:
    enum class Answer {
        Accept, ///< status 200 with a new number
        Refuse, ///< status 200, `imagreske` and two entries
        Fail,   ///< status 500
        Silent, ///< no reply at all
        Given   ///< the bytes of `given`, with `givenStatus`
    };

    struct Request {
        QByteArray path;
        QByteArray authorization; ///< as the header came
        QByteArray body;
    };

    explicit SanitaryService(const Credentials& credentials);

    /// Points the working folder's settings at this service.
    void writeSettings() const;

    Answer answer = Answer::Accept;
    QByteArray given;
    int givenStatus = 200;
    QString user;
    QString password;
    QList<Request> received;

    static inline const QByteArray testPath = "/EAIDEMO/SpedicijaService.asmx";
    static inline const QByteArray productionPath = "/EAIPROD/SpedicijaService.asmx";

private:
    Reply serve(const HttpMessage& request);

    Credentials m_credentials;
    HttpsServer m_server;
    int m_lastNumber = 0;
};

} // namespace vestar::sandbox
