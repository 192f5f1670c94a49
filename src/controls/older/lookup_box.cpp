/*
 * Reads a text box's lookup rules, conversion codes and caret position once, at construction, from
 * its comment or the dictionary. After that the hook set there converts text values, typing
 * recolours the text, and a valid new value clears the updated status before the base class hears
 * the note. Focus places the caret, except when it returns with the window or from a popup.
 */
#include "controls/older/lookup_box.h"

#include "data/dictionary/dictionary.h"
#include "data/texts/ini_text.h"

#include <QFocusEvent>

namespace vestar {

LookupBox::LookupBox(FieldSource source, FieldOptions options) : TextField(std::move(source), std::move(options)) {
    const Record given = settings();
    convertCodes = given.value("cconvertcodes").text();
    insertPoint = int(given.value("ninsertpoint").integer());

    LookupEntry& entry = rules().lookup;
    entry.retMode = given.value("lookup_retmode", entry.retMode).text();
    for (const auto& [name, target] : {std::pair{"lookup_criteria", &entry.criteria},
                                       {"lookup_showmode", &entry.showMode},
                                       {"lookup_startmode", &entry.startMode},
                                       {"lookup_srchorder", &entry.srchOrder},
                                       {"lookup_showorder", &entry.showOrder}}) {
        // A missing or empty setting leaves the rule that the field already has.
        if (!isEmpty(given.value(name, "")))
            *target = given.at(name);
    }

    // The codes are read at each call, so a later change of convertCodes takes effect.
    dataConvert = [this](const Value& value) {
        return value.isText() ? Value(converted(value.text(), convertCodes, entryFormat().maxLength())) : value;
    };
    connect(this, &QLineEdit::textEdited, this, [this] {
        QPalette colours = palette();
        colours.setColor(QPalette::Text, toColor(StatusColour::Changed));
        setPalette(colours);
    });
}

// The comment wins over the dictionary, which is not asked when the options bring rules or when
// the source has no alias.
Record LookupBox::settings() const {
    if (!options().comment.isEmpty())
        return iniToRecord(options().comment);
    if (options().rules || source().alias.isEmpty())
        return {};
    const QString key = options().dbPropKey.isEmpty() ? source().alias + '.' + shape().name : options().dbPropKey;
    return dictionary().getFldPropColl(key, Dictionary::Properties::Extra);
}

void LookupBox::notifyParent(Note& note) {
    if (note.kind == Note::ValueChanged && valueIsValid())
        setUpdatedStatus(false, this);
    TextField::notifyParent(note);
}

void LookupBox::focusInEvent(QFocusEvent* event) {
    TextField::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(
            this, [this] { placeCaret(); }, Qt::QueuedConnection); // after the click's own
    else if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        placeCaret();
}

void LookupBox::placeCaret() {
    if (insertPoint > 0)
        setCursorPosition(std::min(insertPoint, int(text().size())));
    else if (insertPoint < 0 && value().isText())
        setCursorPosition(int(text().indexOf(' ')) + 1);
}

QString converted(QString text, const QString& codes, int width) {
    width = std::max(width, int(text.size()));
    for (const QChar code : codes.toUpper()) {
        // Taken anew for each code, because each works on the result of the one before.
        const QString bare = text.trimmed();
        switch (code.unicode()) {
        case 'U': text = text.toUpper(); break;
        case 'D': text = text.toLower(); break;
        case 'L': text = bare.leftJustified(width); break;
        case 'R': text = bare.rightJustified(width); break;
        // "abc" in a width of 10 is first padded to (10 + 3) / 2 = 6, then to 10: three blanks
        // before it and four after.
        case 'C': text = bare.rightJustified((width + bare.size()) / 2).leftJustified(width); break;
        default: break;
        }
    }
    return text;
}

} // namespace vestar
