#pragma once

#include "platform/values/record.h"
#include "platform/xml/xml_writer.h"

#include <functional>

namespace vestar {

class Certificate;
class Identity;

/// One of the customs authority's applications that the office writes to.
struct CustomsApplication {
    const char* appId;
    const char* docTypeSuffix;
};
inline constexpr CustomsApplication transitApplication{"NTA.HR", "-MSG.NCTS"};
inline constexpr CustomsApplication importApplication{"NAIA.HR", "-MSG.HRAIS"};
inline constexpr CustomsApplication exportApplication{"NECA.HR", "-MSG.ECS"};
inline constexpr CustomsApplication intrastatApplication{"ISA.HR", "-MSG.INST"};
inline constexpr CustomsApplication entrySummaryApplication{"NICA.HR", "-MSG.ICS"};

/// The authority's namespace with this path, "/b21/ncts/ed/2009/cc015b". Its domain is a setting.
QString customsNamespace(const QString& path);
QString b2gNamespace();

/// A new identification of a message: the company's prefix and the next value of the counter that all messages
/// share. Throws Error when none can be drawn.
QString getNewIcr();
/// 36 characters; every send and every draft takes a new one.
QString newTraderMsgId();

/// What the envelope says of its message.
struct Envelope {
    CustomsApplication application;
    QString messageType; ///< "CC015B"
    QString traderMsgId;
    QString description;

    /// From the options of a model's "G2B" request: `scheme`, `TraderMsgId` and `Content_Description`.
    static Envelope fromRequest(const CustomsApplication& application, const Record& options);
};

/// Writes a message's root element with all that it holds, without an XML declaration.
using MessageBody = std::function<void(XmlWriter&)>;

/// The unsigned B2G document, on one line. Without a `message` it ends after the request header.
///
///     QString text = genG2bMsg(Envelope::fromRequest(transitApplication, request.options), [&](XmlWriter& xml) {
///         xml.group("ns4:CC014A", {{"xmlns", uri}, {"xmlns:ct", types}, {"xmlns:ns4", uri}}, [&] { ... });
///     });
QString genG2bMsg(const Envelope& envelope, const MessageBody& message);

/// The document with a signature over its request header and its content. Throws Error when it lacks either.
QString signEnvelope(const QString& document, const Identity& signer);
/// Throws Error unless the key of `signer` signed the request header and the content, and neither changed since.
void verifyEnvelope(const QString& document, const Certificate& signer);

} // namespace vestar
