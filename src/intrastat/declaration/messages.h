#pragma once

// The IR001A form of an Intrastat declaration in its B2G envelope. The model answers a request of format "G2B" with
// it. The writer checks nothing: what the declaration holds is written, and only empty optional elements are left
// out; judging the content is the business of the checks and of customs.

#include "platform/values/record.h"

namespace vestar {

/// The unsigned B2G document for the request's `scheme`, `TraderMsgId` and `Content_Description`, over a row of
/// `insthead` and its rows of `institem` in their order. A scheme other than "IR001A" gives the request header alone.
QString intrastatEnvelope(const Record& options, const Record& head, const QList<Record>& items);

} // namespace vestar
