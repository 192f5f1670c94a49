#pragma once

#include "platform/values/value.h"

#include <QStringList>

namespace vestar {

/// A modal question. Answers the number of the button chosen, from 1, among the buttons shown:
/// `dialog(" Sigurni ste ... ! ", "Pazite", {" Ne ", " Da "}) == 2`. A null caption is not given: the first becomes
/// "U redu", a later one is left out and those after it move up.
int dialog(const QString& message, const QString& title = "Poruka", const QStringList& buttons = {"U redu"});
/// The same, with the captions joined by commas.
int myDialog(const QString& message, const QString& title, const QString& captions);

/// The type of a messageBox2() is the sum of one row of buttons, one icon and one default button.
namespace mb {
constexpr int ok = 0, okCancel = 1, abortRetryIgnore = 2, yesNoCancel = 3, yesNo = 4, retryCancel = 5;
constexpr int stop = 16, question = 32, exclamation = 48, information = 64;
constexpr int defaultSecond = 256, defaultThird = 512;
} // namespace mb

enum class Pressed { Nothing = -1, Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

/// `messageBox2("Želite obrisati podatak ?", mb::yesNo + mb::stop + mb::defaultSecond) == Pressed::Yes`
Pressed messageBox2(const Value& message, int type = mb::ok, const QString& title = {});

/// An alert whose icon follows the message's last character. `defaultButton` and the answer count from 1; Esc, or
/// closing it, answers 0, and every key sounds the bell.
int dialog1(const QString& message, const QString& caption = "Poruka", const QStringList& buttons = {"O.K."},
            int defaultButton = 1);

/// Asks for a value of the kind of `initial`, again while it cannot be read. Cancelled, it gives that kind's empty
/// value; a text comes without trailing blanks. What is not a text keeps the prompt "Enter the value", the title
/// "Input Box", no format, mask or password character; an initial value that is no text, date or number is "".
/// The window stands at `left` and `top` when both are numbers, and is centred otherwise.
Value rbInputBox(const Value& prompt = {}, const Value& title = {}, const Value& initial = {}, const Value& left = {},
                 const Value& top = {}, const Value& format = {}, const Value& mask = {},
                 const Value& passwordCharacter = {});

/// Shows or clears the notice " Radim ... ".
void talk(bool on);
/// The notice "U obradi 3 od 20 ... ".
void uObradi(qint64 current, qint64 total);

} // namespace vestar
