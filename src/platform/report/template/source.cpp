/*
 * Reads a template's XML into a tree of Source nodes, with parameters substituted and includes
 * resolved on the way. Reader walks the elements in document order and remembers each defined
 * piece, so a definition must be read before the include that names it. An Origin travels down the
 * recursion and tells which file, parameter values and include depth apply. Reading a piece starts
 * a new Origin, so a piece sees its own parameters and not those of its caller.
 */
#include "platform/report/template/source.h"

#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/values/replace_matches.h"
#include "platform/xml/xml_document.h"

#include <QDir>
#include <QRegularExpression>

namespace vestar::report {
namespace {

// Recursion is caught by depth alone: 16 nested includes pass and the 17th fails.
constexpr int deepestInclude = 16;

/// Where the elements being read come from, and the values of its `$(parameters)`.
struct Origin {
    QString file;
    Attributes parameters;
    int depth = 0;
};

QString substituted(const QString& text, const Origin& origin, const Place& place) {
    static const QRegularExpression parameter(R"(\$\(([\w-]+)\))");
    return replaceMatches(text, parameter, [&](const QRegularExpressionMatch& match) {
        if (!origin.parameters.contains(match.captured(1)))
            place.fail(QString("Nepoznat parametar %1.").arg(match.captured()));
        return origin.parameters[match.captured(1)];
    });
}

QString withoutIndentation(const QString& text) {
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

class Reader {
public:
    Source read(const XmlElement& xml, const Origin& origin) {
        Source source{xml.name(), {origin.file, xml.line()}};
        for (const XmlAttribute& attribute : xml.attributes())
            source.attributes[attribute.name] = substituted(attribute.value, origin, source.place);
        if (xml.children().isEmpty())
            source.text = substituted(withoutIndentation(xml.text()), origin, source.place);
        else
            source.children = readChildren(xml, origin);
        return source;
    }

private:
    // The XML is kept unread, because its parameters get their values anew at each include. The
    // file is kept so that faults inside are reported where the piece is written.
    struct Piece {
        XmlElement xml;
        QString file;
    };

    std::vector<Source> readChildren(const XmlElement& parent, const Origin& origin) {
        std::vector<Source> children;
        // An element's text is taken to include that of its descendants, so subtracting each
        // child's count leaves the letters written directly in the parent. With "ab" beside a
        // child holding "cd", 4 - 2 = 2 remain and the parent is refused.
        qsizetype letters = letterCount(parent);
        for (const XmlElement& xml : parent.children()) {
            letters -= letterCount(xml);
            // Yields no element. Defining the same name again replaces the piece for later
            // includes.
            if (xml.is("define"))
                m_pieces[xml.attribute("piece")] = {xml, origin.file};
            else if (xml.is("include"))
                std::ranges::move(include(read(xml, origin), origin.depth), std::back_inserter(children));
            else
                children.push_back(read(xml, origin));
        }
        if (letters > 0)
            Place{origin.file, parent.line()}.fail("Tekst uz druge elemente mora stajati u elementu <text>.");
        return children;
    }

    static qsizetype letterCount(const XmlElement& xml) { return xml.text().simplified().remove(' ').size(); }

    /// An attribute that the piece does not declare as a parameter goes to each of its top elements.
    std::vector<Source> include(Source call, int depth) {
        if (depth >= deepestInclude)
            call.place.fail("Dio obrasca uključuje sam sebe.");
        // A copy, as reading the content may add to m_pieces. Finding the piece also removes
        // "piece" or "file" from the call, which would otherwise end up on the elements below.
        const Piece piece = findPiece(call);
        Origin origin{piece.file, {}, depth + 1};
        // The piece's own attributes declare its parameters, and their values serve as defaults.
        // Taking a parameter from the call leaves just the undeclared attributes there.
        for (const auto& [name, fallback] : piece.xml.attributes())
            origin.parameters[name] = call.attributes.contains(name) ? call.attributes.take(name) : fallback;

        std::vector<Source> content = readChildren(piece.xml, origin);
        for (Source& element : content)
            element.attributes.insert(call.attributes);
        return content;
    }

    Piece findPiece(Source& call) const {
        if (call.attributes.contains("piece")) {
            const QString name = call.attributes.take("piece");
            if (!m_pieces.contains(name))
                call.place.fail(QString("Dio \"%1\" nije definiran.").arg(name));
            return m_pieces[name];
        }
        const QString name = call.attributes.take("file");
        const QString path = findReportFile(name, call.place);
        if (!QFileInfo(path).isFile())
            call.place.fail(QString("Datoteka \"%1\" ne postoji.").arg(name));
        return {XmlDocument::fromFile(path).root(), path};
    }

    QMap<QString, Piece> m_pieces;
};

} // namespace

Source readSource(const QString& path) {
    // The top file has no parameters, so any $(name) outside a piece fails. A new Reader each time
    // keeps pieces from carrying over between files.
    return Reader().read(XmlDocument::fromFile(path).root(), {path});
}

QString findReportFile(const QString& name, const Place& namedAt) {
    // A picture's name may come from a document's field.
    if (!std::ranges::all_of(name.split('/'), isPlainFileName))
        namedAt.fail(QString("Datoteka \"%1\" ne postoji u mapi obrazaca.").arg(name));
    const QString beside = QFileInfo(namedAt.file).dir().filePath(name);
    // The second path is returned without a check that it exists, so callers must test it.
    return QFileInfo::exists(beside) ? beside : resourcePath("reports/" + name);
}

} // namespace vestar::report
