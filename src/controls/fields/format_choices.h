#pragma once

#include "controls/fields/combo_field.h"
#include "platform/environment/prompts.h"

namespace vestar {

// A wizard that reads files offers their formats in a list "Oblik zapisa": a table of rows that each have the
// `label` that the list shows, the `id` that it stores and the `extension` of their files.

/// The formats after an empty first choice.
template <typename Format>
QList<Choice> formatChoices(const QList<Format>& formats) {
    QList<Choice> choices{""};
    for (const Format& format : formats)
        choices.emplaceBack(format.label, format.id);
    return choices;
}

/// The format of `id`, blanks around it aside; null for none.
template <typename Format>
const Format* formatOf(const QList<Format>& formats, const QString& id) {
    for (const Format& format : formats) {
        if (format.id == id.trimmed())
            return &format;
    }
    return nullptr;
}

/// Asks for the file to read, offering those of the format's extension; all files without a format.
template <typename Format>
QString chooseFormatFile(const Format* format) {
    return prompts().chooseFileToOpen({.title = "Odabir datoteke",
                                       .extension = format ? format->extension : QString(),
                                       .prompt = "Odaberite datoteku s podacima",
                                       .acceptLabel = "Odaberi"});
}

} // namespace vestar
