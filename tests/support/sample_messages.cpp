/*
 * Lists the XML files of the sample message folder, sorted by file name and without their ending.
 */
#include "support/sample_messages.h"

#include "platform/environment/resources.h"

#include <QDir>

namespace vestar {

QStringList sampleMessageKinds() {
    return QDir(resourcePath("sample/messages"))
        .entryList({"*.xml"}, QDir::Files, QDir::Name)
        .replaceInStrings(".xml", "");
}

} // namespace vestar
