#include "g2b/exchange/card_dialogs.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"

namespace vestar {
namespace {

bool ask(DialogForm& dialog, QWidget& field, const QString& acceptCaption) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    dialog.setContent(Form{field});
    dialog.addAcceptButton(acceptCaption);
    dialog.addCancelButton();
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return dialog.run();
}

} // namespace

QString askForPin() {
    DialogForm dialog("Unesite PIN");
    TextField pin{ColumnSpec{"pin", ColumnType::Text, 10}, {.caption = "PIN kartice", .width = 16, .password = true}};
    return ask(dialog, pin, "U redu") ? pin.value().text().trimmed() : QString();
}

std::optional<int> chooseReader(const QStringList& lines) {
    QList<Choice> choices;
    for (const QString& line : lines)
        choices.append({line, int(choices.size()) + 1});

    DialogForm dialog("Odaberite čitač");
    ComboField reader{ColumnSpec{"reader", ColumnType::Integer}, choices, {.caption = "Čitač"}};
    reader.setValue(1);
    return ask(dialog, reader, "Odaberi") ? std::optional(reader.currentIndex()) : std::nullopt;
}

} // namespace vestar
