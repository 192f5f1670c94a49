#include "platform/values/code_pages.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace vestar {
namespace {

/// Č č Ć ć Đ đ Š š Ž ž, in this order in every form.
using Letters = std::array<unsigned char, 10>;

struct SingleByteForm {
    const char16_t* name;
    Letters letters;
};

constexpr SingleByteForm singleByteForms[] = {
    {u"437", {0x5E, 0x7E, 0x5D, 0x7D, 0x5C, 0x7C, 0x5B, 0x7B, 0x40, 0x60}},
    {u"852", {0xAC, 0x9F, 0x8F, 0x86, 0xD1, 0xD0, 0xE6, 0xE7, 0xA6, 0xA7}},
    {u"1250", {0xC8, 0xE8, 0xC6, 0xE6, 0xD0, 0xF0, 0x8A, 0x9A, 0x8E, 0x9E}},
    {u"KORVA", {0xC8, 0xE8, 0xC6, 0xE6, 0xD0, 0xF0, 0x8A, 0xB9, 0x8E, 0xBE}},
};

constexpr const Letters& cp1250Letters = singleByteForms[2].letters;

enum class UnicodeForm { Utf8, Utf16Le, Utf16Be };

struct UnicodeName {
    const char16_t* name;
    UnicodeForm form;
};

constexpr UnicodeName unicodeForms[] = {
    {u"UTF8", UnicodeForm::Utf8}, {u"UTF16LE", UnicodeForm::Utf16Le}, {u"UTF16BE", UnicodeForm::Utf16Be}};

const Letters* singleByteForm(QStringView name) {
    for (const SingleByteForm& form : singleByteForms) {
        if (name.compare(QStringView(form.name), Qt::CaseInsensitive) == 0)
            return &form.letters;
    }
    return nullptr;
}

std::optional<UnicodeForm> unicodeForm(QStringView name) {
    for (const UnicodeName& form : unicodeForms) {
        if (name.compare(QStringView(form.name), Qt::CaseInsensitive) == 0)
            return form.form;
    }
    return std::nullopt;
}

QByteArray moveLetters(QByteArrayView text, const Letters& from, const Letters& to) {
    QByteArray moved;
    moved.reserve(text.size());
    for (const unsigned char byte : text) {
        const auto* found = std::ranges::find(from, byte);
        moved.append(char(found == from.end() ? byte : to[found - from.begin()]));
    }
    return moved;
}

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    bytes.reserve(2 + text.size() * 2);
    for (const QChar character : text) {
        const char high = char(character.unicode() >> 8);
        const char low = char(character.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace

QByteArray transcodeLetters(QByteArrayView text, QStringView from, QStringView to) {
    const Letters* source = singleByteForm(from);
    if (!source)
        throw Error(QString("Nepoznat izvorni kodni raspored \"%1\".").arg(from));
    if (const Letters* target = singleByteForm(to))
        return moveLetters(text, *source, *target);
    const auto target = unicodeForm(to);
    if (!target)
        throw Error(QString("Nepoznat ciljni kodni raspored \"%1\".").arg(to));
    const QString unicode = fromCp1250(moveLetters(text, *source, cp1250Letters));
    if (*target == UnicodeForm::Utf8)
        return unicode.toUtf8();
    return utf16(unicode, *target == UnicodeForm::Utf16Le);
}

} // namespace vestar
