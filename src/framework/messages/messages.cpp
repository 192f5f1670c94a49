#include "framework/messages/messages.h"

#include "platform/environment/prompts.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

using Icon = Question::Icon;

constexpr int longestMessage = 254;

QString captionOf(Pressed button) {
    static const QStringList captions{"U redu", "Odustani", "Odbaci", "Ponovi", "Ignoriraj", "Da", "Ne"};
    return captions[int(button) - 1];
}

QList<Pressed> buttonsOf(int type) {
    using enum Pressed;
    static const QList<Pressed> rows[] = {
        {Ok}, {Ok, Cancel}, {Abort, Retry, Ignore}, {Yes, No, Cancel}, {Yes, No}, {Retry, Cancel}, {Yes}, {No},
    };
    return rows[type & 7];
}

Icon iconOf(int type) {
    static const QMap<int, Icon> icons{{mb::stop, Icon::Stop},
                                       {mb::question, Icon::Question},
                                       {mb::exclamation, Icon::Warning},
                                       {mb::information, Icon::Information}};
    return icons.value(type & 112, Icon::None);
}

/// -1 for none.
int defaultButtonOf(int type) {
    const int position = (type & 768) / mb::defaultSecond;
    const bool loneYesOrNo = (type & 7) > mb::retryCancel;
    return !loneYesOrNo && position < buttonsOf(type).size() ? position : -1;
}

int askNumbered(const Question& question) {
    return std::max(prompts().ask(question), 0) + 1;
}

} // namespace

int dialog(const QString& message, const QString& title, const QStringList& buttons) {
    // Without a first caption the window would have no button to close it by.
    QStringList captions{buttons.value(0).isNull() ? QString("U redu") : buttons.first()};
    for (const QString& caption : buttons.mid(1))
        if (!caption.isNull())
            captions << caption;
    return myDialog(message, title, captions.join(u','));
}

int myDialog(const QString& message, const QString& title, const QString& captions) {
    return askNumbered({.text = message, .title = title, .buttons = captions.split(u','), .buttonsBeside = true});
}

Pressed messageBox2(const Value& message, int type, const QString& title) {
    const QList<Pressed> buttons = buttonsOf(type);
    QStringList captions;
    for (Pressed button : buttons)
        captions << captionOf(button);

    const int answer = prompts().ask({.text = message.isNull() ? QString() : display(message).left(longestMessage),
                                      .title = title,
                                      .buttons = captions,
                                      .icon = iconOf(type),
                                      .defaultButton = defaultButtonOf(type)});
    return buttons.value(answer, Pressed::Nothing);
}

int dialog1(const QString& message, const QString& caption, const QStringList& buttons, int defaultButton) {
    const QString text = message.trimmed();
    const Icon icon = text.endsWith('!') ? Icon::Warning : text.endsWith('?') ? Icon::Question : Icon::Information;
    // Esc, or closing the alert, answers 0.
    return prompts().ask({.text = text,
                          .title = caption,
                          .buttons = buttons,
                          .icon = icon,
                          .defaultButton = std::max(std::min(defaultButton, int(buttons.size())), 1) - 1,
                          .alert = true}) +
           1;
}

namespace {

QString textOr(const Value& given, const QString& otherwise) {
    return given.type() == Value::Type::Text ? given.text().trimmed() : otherwise;
}

bool isNumber(const Value& value) {
    return value.type() == Value::Type::Number || value.type() == Value::Type::Integer;
}

} // namespace

Value rbInputBox(const Value& prompt, const Value& title, const Value& initial, const Value& left, const Value& top,
                 const Value& format, const Value& mask, const Value& passwordCharacter) {
    using enum Value::Type;
    const Value start = QList{Text, Date, Number, Integer}.contains(initial.type()) ? initial : Value("");
    TextRequest request{.prompt = textOr(prompt, "Enter the value"),
                        .title = textOr(title, "Input Box"),
                        .initial = display(start),
                        .passwordCharacter = textOr(passwordCharacter, {}).left(1),
                        .format = textOr(format, {}),
                        .mask = textOr(mask, {})};
    if (isNumber(left) && isNumber(top))
        request.position = QPoint(int(left.integer()), int(top.integer()));
    while (const auto typed = prompts().askText(request)) {
        if (const auto value = readValue(trimmedRight(*typed), start.type()))
            return *value;
        notify("Upisana vrijednost nije ispravna.", std::chrono::seconds(2));
        request.initial = *typed;
    }
    return emptyValue(start.type());
}

void talk(bool on) {
    if (on)
        notify(" Radim ... ");
    else
        prompts().clearNotice();
}

void uObradi(qint64 current, qint64 total) {
    notify(QString("U obradi %1 od %2 ... ").arg(current).arg(total));
}

} // namespace vestar
