/*
 * Works out a field's rules on first use and applies settings given by name. rules() takes one
 * source, and those that come as named settings pass through parseParam(), which calls rules()
 * again for each name. Names that are not rules change the field's mask, length, editability or
 * hints instead.
 */
#include "controls/fields/field.h"

#include "data/dictionary/dictionary.h"
#include "data/texts/ini_text.h"

#include <QWidget>

namespace vestar {
namespace {

// The column says "required" where the rules say "can be empty", hence the negation. The return
// mode keeps its default, "FLD".
FieldRules declaredRules(const ColumnOptions& options) {
    return {.lookup = {options.lookup.id, options.lookup.returnField, options.lookup.templateName},
            .canBeEmpty = !options.required,
            .mustBeInLookup = options.mustBeInLookup,
            .autoComplete = options.autoComplete,
            .mustBeUnique = options.mustBeUnique};
}

// Expects the name in upper case. False means that the name is no rule, and parseParam() then
// tries it as a display setting.
bool setRule(FieldRules& rules, const QString& name, const Value& value) {
    const std::pair<QString, bool*> switches[] = {{"CANBEEMPTY", &rules.canBeEmpty},
                                                  {"MUSTBEINLOOKUP", &rules.mustBeInLookup},
                                                  {"AUTOCOMPLETE", &rules.autoComplete},
                                                  {"MUSTBEUNIQUE", &rules.mustBeUnique}};
    for (const auto& [rule, target] : switches) {
        // Switches answer to both spellings, CANBEEMPTY and LCANBEEMPTY; the text settings below
        // have just one.
        if (name == rule || name == 'L' + rule) {
            *target = value.logical();
            return true;
        }
    }
    const std::pair<QString, QString*> texts[] = {{"LOOKUP_ID", &rules.lookup.id},
                                                  {"LOOKUP_RETFLD", &rules.lookup.retFld},
                                                  {"LOOKUP_TEMPLATE", &rules.lookup.templateName}};
    for (const auto& [setting, target] : texts) {
        if (name == setting) {
            *target = value.text();
            return true;
        }
    }
    return false;
}

} // namespace

FieldRules& Field::rules() {
    // The flag is set before anything is read, because parseParam() comes back here through
    // setRule(). That inner call returns m_rules at once instead of recursing without end.
    if (std::exchange(m_rulesRead, true))
        return m_rules;

    const QString ownKey = m_source.alias + '.' + shape().name;
    // The first source that applies wins: given rules, the comment, the column's declaration if
    // the dictionary lacks the column and no other key is named, then the dictionary. A source
    // without an alias that reaches the last step keeps the default rules.
    if (m_options.rules)
        m_rules = *m_options.rules;
    else if (!m_options.comment.isEmpty())
        parseParam(iniToRecord(m_options.comment));
    else if (m_options.dbPropKey.isEmpty() && m_source.declared && !dictionary().findColumn(ownKey))
        m_rules = declaredRules(m_source.declared->options());
    else if (!m_source.alias.isEmpty())
        parseParam(dictionary().getFldPropColl(m_options.dbPropKey.isEmpty() ? ownKey : m_options.dbPropKey,
                                               Dictionary::Properties::Extra));
    return m_rules;
}

void Field::parseParam(const Record& settings) {
    for (const QString& given : settings.names()) {
        const QString name = given.toUpper();
        const Value& value = settings.at(given);
        // Calling rules() here loads the field's own rules first, so a setting passed from outside
        // lands on top of them and is not overwritten by a later first read.
        if (setRule(rules(), name, value))
            continue;
        if (name == "INPUTMASK") {
            // Mask and format are set as a pair, so a change to one passes the other along from
            // m_options.
            setEntryMask(value.text(), m_options.format);
        } else if (name == "FORMAT") {
            setEntryMask(m_options.mask, value.text());
        } else if (name == "MAXLENGTH") {
            m_options.maxLength = int(value.integer());
            // The mask is set again, unchanged, after the new length is stored.
            setEntryMask(m_options.mask, m_options.format);
        } else if (name == "READONLY") {
            setEditable(!value.logical());
        } else if (name == "STATUSBARTEXT") {
            m_widget.setStatusTip(value.text());
        } else if (name == "TOOLTIPTEXT") {
            m_widget.setToolTip(value.text());
        }
    }
}

} // namespace vestar
