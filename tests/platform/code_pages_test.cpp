/*
 * Checks transcodeLetters on bytes given as hex, from a code page into other one-byte forms or
 * Unicode, and checks that it throws for forms it does not take.
 */
#include "platform/values/code_pages.h"
#include "support/test_support.h"

namespace vestar {
namespace {

QByteArray bytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

TEST(LetterTranscoder, MovesTheCroatianLettersBetweenForms) {
    // UTF-16 results start with a byte order mark even for empty text; UTF-8 ones carry none. The
    // way back from 437 can lose: 40 stays 40 from 1250, but is read as the letter 8E on return.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"8E75E8", "1250", "UTF8", "C5BD75C48D"},
        {"8E75E8", "1250", "utf16le", "FFFE7D0175000D01"},
        {"8E75E8", "1250", "Utf16Be", "FEFF017D0075010D"},
        {"9A9E", "1250", "KORVA", "B9BE"},
        {"B9BE", "korva", "1250", "9A9E"},
        {"C840", "1250", "437", "5E40"},
        {"5E40", "437", "1250", "C88E"},
        {"E8E6", "1250", "852", "9F86"},
        {"", "1250", "UTF8", ""},
        {"", "1250", "UTF16LE", "FFFE"},
        // What is no letter arrives whole in Unicode: € ü é ä of code page 1250.
        {"80FCE9E4", "1250", "UTF8", "E282ACC3BCC3A9C3A4"},
        {"80FC26", "1250", "UTF16LE", "FFFEAC20FC002600"},
        {"80FC26", "1250", "UTF16BE", "FEFF20AC00FC0026"},
    };
    for (const auto& [text, from, to, expected] : cases)
        EXPECT_EQ(transcodeLetters(bytes(text), QString(from), QString(to)).toHex().toUpper(), expected)
            << text << ' ' << from << " -> " << to;
    EXPECT_EQ(transcodeLetters("Zub[ "), "Zub[ ");
}

TEST(LetterTranscoder, RefusesAFormThatItDoesNotKnow) {
    EXPECT_THROW(transcodeLetters("a", u"1251", u"UTF8"), Error);
    // UTF8 is accepted as a target above but not as a source.
    EXPECT_THROW(transcodeLetters("a", u"UTF8", u"1250"), Error);
    EXPECT_THROW(transcodeLetters("a", u"1250", u"UTF32"), Error);
}

} // namespace
} // namespace vestar
