#pragma once

#include <QByteArray>
#include <QStringView>

namespace vestar {

/// Rewrites a text of one of the single-byte forms "437" (the 7-bit national set, where @ [ \ ] ^ ` { | } ~ stand
/// for the letters), "852", "1250" and "KORVA" (1250 with š and ž elsewhere) into the form `to`: one of these four, or
/// "UTF8", "UTF16LE" and "UTF16BE". Names are matched without regard to case.
///
/// Between single-byte forms only Č č Ć ć Đ đ Š š Ž ž move; every other byte stays as it is, so the result is as long
/// as the text. Into a Unicode form every other byte is read as code page 1250, so "€", "ü" or "é" of a 1250 text
/// arrive whole. UTF-16 begins with its byte-order mark, UTF-8 has none. Throws Error for a form that it does not know,
/// and for a Unicode form as the text's.
QByteArray transcodeLetters(QByteArrayView text, QStringView from = u"437", QStringView to = u"437");

} // namespace vestar
