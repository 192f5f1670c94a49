/*
 * Parses XML with libxml2 and hands it out as documents, or feeds elements to a callback while the
 * input is still being read. Each read makes a fresh Reading, which hooks into the parser, notes
 * the first fault and turns it into a ParseError once libxml2 has returned. A tree that passes
 * checked() goes to an XmlDocument, whose handles share it; in the streaming read the parser keeps
 * the tree and elements that were taken are cut out of it. Writing goes through dump(), and
 * decodeXml() turns bytes into text without parsing them.
 */
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/values/text.h"
#include "platform/xml/xml_library.h"
#include "platform/xml/xml_tree.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vestar {
namespace {

/// Searches, copies and canonical forms recurse.
constexpr int maxDepth = 200;

/// One run of the parser. It takes over libxml2's error handler, since faults of encoding reach no other.
class Reading {
public:
    // The SAX handlers replaced here belong to this context's own copy of the table, so other
    // parsers are untouched. Those callbacks get just the context, so they find their way back to
    // `this` through `_private`.
    explicit Reading(QString source) : m_source(std::move(source)) {
        xmlFunctions().xmlSetStructuredErrorFunc(
            this, [](void* self, auto error) { static_cast<Reading*>(self)->onError(*error); });
        m_context->_private = this;
        // A DOCTYPE passes, but the first entity it declares stops the parser, before one can be
        // expanded.
        m_context->sax->entityDecl = [](void* context, auto...) { refuse(context, "Entiteti nisu dopušteni"); };
        m_context->sax->startElementNs = [](void* context, auto... element) {
            // `nodeNr` counts the elements now open, the root included: with 200 open, the start
            // of a 201st is refused before its node is built.
            if (static_cast<xmlParserCtxt*>(context)->nodeNr >= maxDepth)
                refuse(context, "Elementi su preduboko ugniježđeni");
            else
                xmlFunctions().xmlSAX2StartElementNs(context, element...);
        };
    }
    ~Reading() {
        xmlFunctions().xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlFunctions().xmlFreeParserCtxt(m_context);
    }
    Q_DISABLE_COPY_MOVE(Reading)

    xmlDoc* run(const QByteArray& bytes, const char* encoding, int options = 0) {
        if (bytes.isEmpty())
            throw ParseError("Dokument je prazan", m_source, 1);
        return checked(xmlFunctions().xmlCtxtReadMemory(m_context, bytes.constData(), int(bytes.size()), nullptr,
                                                        encoding, options | guards));
    }

    /// `take` is given each element that ends at most `depth` below the root, and says whether it is forgotten.
    void runAsItGoes(QIODevice& input, int depth, const std::function<bool(xmlNode*, xmlDoc*)>& take) {
        if (input.peek(1).isEmpty())
            throw ParseError("Dokument je prazan", m_source, 1);
        m_depth = depth;
        m_take = &take;
        m_context->sax->endElementNs = [](void* context, auto... element) {
            auto* parser = static_cast<xmlParserCtxt*>(context);
            static_cast<Reading*>(parser->_private)->onEnd(parser, element...);
        };
        const auto read = [](void* device, char* buffer, int size) {
            return int(static_cast<QIODevice*>(device)->read(buffer, size));
        };
        const auto close = [](void*) { return 0; };
        xmlFunctions().xmlFreeDoc(
            checked(xmlFunctions().xmlCtxtReadIO(m_context, read, close, &input, nullptr, nullptr, guards)));
    }

private:
    // Nothing is recovered. But without that option libxml2 reads on after a fault with our guards switched off.
    static constexpr int guards = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_BIG_LINES;

    // Takes over `document` and either returns it or frees it and throws. With XML_PARSE_RECOVER a
    // faulty text can still yield a tree, so a non-null result is not enough: no problem may have
    // been noted either. What the callback threw goes before any noted fault.
    xmlDoc* checked(xmlDoc* document) {
        if (m_thrown) {
            xmlFunctions().xmlFreeDoc(document);
            std::rethrow_exception(m_thrown);
        }
        if (document && m_problem.isEmpty())
            return document;
        xmlFunctions().xmlFreeDoc(document);
        throw ParseError(m_problem.isEmpty() ? "Neispravan XML" : m_problem, m_source, m_line, m_column);
    }

    /// Hands over an element that has been read, and forgets it when it has been taken.
    void onEnd(xmlParserCtxt* parser, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri) {
        // The end handler pops the node, so node and depth are taken before it runs. A child of
        // the root ends with two elements open, 2 - 1 = 1; the root itself gives 0 and is never
        // handed over.
        xmlNode* ended = parser->node;
        const int depth = parser->nodeNr - 1;
        xmlFunctions().xmlSAX2EndElementNs(parser, name, prefix, uri);
        if (m_thrown || !ended || depth < 1 || depth > m_depth)
            return;
        try {
            if (!(*m_take)(ended, parser->myDoc))
                return;
        } catch (...) {
            // An exception must not cross libxml2's C frames; it is kept here until checked()
            // throws it on.
            m_thrown = std::current_exception();
            xmlFunctions().xmlStopParser(parser);
            return;
        }
        // The blanks between siblings would otherwise pile up in the parent as the reading goes
        // on. They go before the element because they are found through its `prev`.
        while (ended->prev && ended->prev->type == XML_TEXT_NODE)
            forget(ended->prev);
        forget(ended);
    }

    static void forget(xmlNode* node) {
        xmlFunctions().xmlUnlinkNode(node);
        xmlFunctions().xmlFreeNode(node);
    }

    static void refuse(void* context, const QString& problem) {
        auto* parser = static_cast<xmlParserCtxt*>(context);
        static_cast<Reading*>(parser->_private)->note(problem, xmlFunctions().xmlSAX2GetLineNumber(parser), 0);
        xmlFunctions().xmlStopParser(parser);
    }

    void onError(const xmlError& error) {
        // An undeclared prefix does no harm to reading by the name as written.
        if (error.level >= XML_ERR_ERROR && error.domain != XML_FROM_NAMESPACE)
            note(QString("Neispravan XML (%1)").arg(QString::fromUtf8(error.message).simplified()), error.line,
                 error.int2);
    }

    void note(const QString& problem, int line, int column) {
        if (m_problem.isEmpty())
            m_problem = problem;
        if (m_line == 0) {
            m_line = line;
            m_column = column;
        }
    }

    xmlParserCtxt* m_context = xmlFunctions().xmlNewParserCtxt();
    QString m_source;
    QString m_problem;
    int m_line = 0;
    int m_column = 0;
    int m_depth = 0;
    const std::function<bool(xmlNode*, xmlDoc*)>* m_take = nullptr;
    std::exception_ptr m_thrown;
};

QByteArray dump(xmlDoc* document, bool indented) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlFunctions().xmlDocDumpFormatMemoryEnc(document, &text, &size, "UTF-8", indented);
    const QByteArray bytes(reinterpret_cast<const char*>(text), size);
    (*xmlFunctions().xmlFree)(text);
    return bytes;
}

} // namespace

XmlDocument::XmlDocument(xmlDoc* owned, const QString& source)
    : m_root(std::make_shared<XmlElement::Tree>(XmlElement::Tree{{owned, xmlFunctions().xmlFreeDoc}, source}),
             xmlFunctions().xmlDocGetRootElement(owned)) {}

XmlDocument XmlDocument::fromBytes(const QByteArray& bytes, const QString& source) {
    return {Reading(source).run(bytes, nullptr), source};
}

XmlDocument XmlDocument::fromText(const QString& text, const QString& source) {
    // The text is UTF-8 by now whatever it declares, so a declared windows-1250 must not be
    // followed: it would garble the letters beyond ASCII.
    return {Reading(source).run(documentText(text).toUtf8(), "UTF-8", XML_PARSE_IGNORE_ENC), source};
}

XmlDocument XmlDocument::fromFile(const QString& path) {
    return fromBytes(readFile(path), path);
}

void XmlDocument::readAsItGoes(QIODevice& input, const QString& source, int depth,
                               const std::function<bool(const XmlElement&)>& take) {
    Reading(source).runAsItGoes(input, depth, [&](xmlNode* node, xmlDoc* document) {
        // The parser owns the document.
        const auto tree = std::make_shared<XmlElement::Tree>(XmlElement::Tree{{document, [](xmlDoc*) {}}, source});
        return take(XmlElement(tree, node));
    });
}

XmlElement XmlDocument::find(const QString& path) const {
    return m_root.search(path, XmlElement::Reach::Document, true).value(0);
}

QList<XmlElement> XmlDocument::findAll(const QString& path) const {
    return m_root.search(path, XmlElement::Reach::Document, false);
}

QByteArray XmlDocument::toBytes() const {
    return dump(native(), false);
}

QString XmlDocument::toIndentedText() const {
    // Blank text between elements would keep the serializer from indenting. A second tree is
    // parsed without it, so this document keeps its white space.
    const XmlDocument compact(Reading("XML").run(toBytes(), nullptr, XML_PARSE_NOBLANKS), "XML");
    return QString::fromUtf8(dump(compact.native(), true));
}

xmlDoc* XmlDocument::native() const {
    return m_root.m_tree->document.get();
}

QString decodeXml(const QByteArray& bytes) {
    static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([\w-]+))");
    // UTF-16 bytes have a zero beside each ASCII letter, so they match no declaration here and
    // fall through to decodeText() with an empty name.
    const QString encoding = declaration.match(QString::fromLatin1(bytes.left(200))).captured(1).toLower();
    if (encoding == "windows-1250")
        return fromCp1250(bytes);
    if (QStringDecoder decoder(qPrintable(encoding)); encoding.startsWith("iso") && decoder.isValid())
        return decoder(bytes);
    return decodeText(bytes);
}

} // namespace vestar
