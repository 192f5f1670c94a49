#pragma once

#include "platform/values/record.h"
#include "platform/xml/xml_document.h"

namespace vestar {

/// One field of a message's view, and the element that fills it.
struct MessageField {
    enum class Reading {
        Text,
        LongText,
        DashedDate,      ///< "2013-05-27"
        CompactDate,     ///< "20130527"; an hour and a minute after it are dropped
        CompactDateTime, ///< "201305271108", with or without seconds
        Amount,
        Tick
    };

    QString caption; ///< "" puts it beside the field before it
    QString name;    ///< the control's
    QString path;    ///< from the message element; of several such elements the last counts
    Reading reading = Reading::Text;
    int width = 0; ///< of a text, in characters
    /// The message is faulty, which is logged, when it has the element's parent but not the element.
    bool required = false;
    /// Makes the text of the element's children, in place of its own.
    QString (*compose)(const XmlElement& element) = nullptr;

    ColumnSpec shape() const;
    /// Empty when the message lacks the element, and for a date that is written in another form.
    Value valueIn(const XmlElement& message) const;
};

} // namespace vestar
