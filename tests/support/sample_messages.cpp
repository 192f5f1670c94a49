#include "support/sample_messages.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"

#include <QDir>
#include <QRegularExpression>

namespace vestar {

QString sampleMessage(const QString& kind, const Replacements& replacements) {
    QString document = QString::fromUtf8(readFile(resourcePath("sample/messages/" + kind + ".xml")));
    for (const QString& name : replacements.keys()) {
        const QRegularExpressionMatch element = QRegularExpression("<(?:\\w+:)?" + name + ">([^<]*)").match(document);
        if (!element.hasMatch())
            throw Error(kind + " has no element " + name);
        document.replace(element.capturedStart(1), element.capturedLength(1), replacements[name].toHtmlEscaped());
    }
    return document;
}

QStringList sampleMessageKinds() {
    return QDir(resourcePath("sample/messages"))
        .entryList({"*.xml"}, QDir::Files, QDir::Name)
        .replaceInStrings(".xml", "");
}

} // namespace vestar
