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
    return askNumbered({.text = message, .title = title, .buttons = captions.split(u',')});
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
    return askNumbered({.text = text,
                        .title = caption,
                        .buttons = buttons,
                        .icon = icon,
                        .defaultButton = std::max(std::min(defaultButton, int(buttons.size())), 1) - 1});
}

Value rbInputBox(const QString& prompt, const QString& title, const Value& initial, bool masked) {
    const Value::Type type = initial.isNull() ? Value::Type::Text : initial.type();
    TextRequest request{prompt, title, initial.isNull() ? QString() : display(initial), masked};
    while (const auto typed = prompts().askText(request)) {
        if (const auto value = readValue(trimmedRight(*typed), type))
            return *value;
        notify("Upisana vrijednost nije ispravna.", std::chrono::seconds(2));
        request.initial = *typed;
    }
    return emptyValue(type);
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
