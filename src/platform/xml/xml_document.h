#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

struct _xmlDoc;
struct _xmlNode;

namespace vestar {

struct XmlAttribute;

/// A handle on an element. It is cheap to copy and keeps its document alive. A search that finds nothing gives a null
/// handle, on which every search finds nothing and every text is "", so calls chain without tests.
///
/// Wherever a name is asked for, "b2g:Content" matches "Content" of the namespace that the document binds to "b2g" in
/// the element's parent, under whatever prefix it is written (as written where nothing binds "b2g"); "Content"
/// matches the local name under any prefix or none, and "*" matches all. Case counts. A *path* is names joined by "/".
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlElement& other) const { return m_node == other.m_node; }

    /// As written, with its prefix.
    QString name() const;
    QString localName() const;
    QString namespaceUri() const;
    bool is(const QString& name) const;
    int line() const;

    /// All the text inside, as it stands.
    QString rawText() const;
    /// All the text inside, without the white space around it.
    QString text() const;
    /// `child(path).text()`
    QString text(const QString& path) const;

    bool hasAttribute(const QString& name) const;
    QString attribute(const QString& name, const QString& fallback = {}) const;
    /// In the order written, without namespace declarations.
    QList<XmlAttribute> attributes() const;

    XmlElement parent() const;
    /// The first element on a path of direct children.
    XmlElement child(const QString& path) const;
    /// Every element on a path of direct children, in document order. Comments and text are passed over.
    QList<XmlElement> children(const QString& path = "*") const;
    /// Like child() and children(), but the path may start at any depth below this element.
    XmlElement find(const QString& path) const;
    QList<XmlElement> findAll(const QString& path) const;
    /// Like child(), but throws ParseError when there is none.
    XmlElement required(const QString& path) const;

    /// Throws a ParseError that names the document and this element's line.
    [[noreturn]] void fail(const QString& problem) const;

    /// The element with its content and the namespace declarations that it needs.
    QString toXml() const;
    /// For code that works with libxml2 itself.
    _xmlNode* native() const { return m_node; }

private:
    friend class XmlDocument;
    struct Tree;
    enum class Reach { Children, Descendants, Document };
    XmlElement(std::shared_ptr<Tree> tree, _xmlNode* node);
    QList<XmlElement> search(const QString& path, Reach reach, bool firstOnly) const;

    std::shared_ptr<Tree> m_tree;
    _xmlNode* m_node = nullptr;
};

struct XmlAttribute {
    QString name;
    QString value;
};

/// A parsed document. Copies share one tree. Nothing is fetched from files or the network, and a document that
/// declares entities is refused. Each reader throws a ParseError that names `source`, the line and the column.
class XmlDocument {
public:
    /// Bytes in the encoding that they declare (UTF-8, UTF-16, Windows-1250, ISO-8859-2 ...).
    static XmlDocument fromBytes(const QByteArray& bytes, const QString& source = "XML");
    /// Text that is already decoded, such as a memo. The encoding that it declares is ignored.
    static XmlDocument fromText(const QString& text, const QString& source = "XML");
    static XmlDocument fromFile(const QString& path);

    /// Reads XML as it goes, so that a large file takes the memory of what is kept of it, not of the file: `take` is
    /// given each element at most `depth` below the root (whose children are at 1) once it has been read whole, with
    /// what was kept of its content. When `take` returns true the element is forgotten, with the text before it. The
    /// handle is good only inside `take`. What `take` throws ends the reading and is thrown on; faults of the text
    /// throw as fromBytes() does.
    static void readAsItGoes(QIODevice& input, const QString& source, int depth,
                             const std::function<bool(const XmlElement& element)>& take);

    XmlElement root() const { return m_root; }
    /// As XmlElement's, but the path may also start at the root.
    XmlElement find(const QString& path) const;
    QList<XmlElement> findAll(const QString& path) const;

    /// UTF-8 with a declaration; white space is as it was read.
    QByteArray toBytes() const;
    /// Indented, for people to read.
    QString toIndentedText() const;

    /// For code that works with libxml2 itself (signatures, schemas). The document keeps owning it.
    _xmlDoc* native() const;

private:
    XmlDocument(_xmlDoc* owned, const QString& source);

    XmlElement m_root;
};

/// The text of XML bytes, decoded as they declare, for keeping in a memo.
QString decodeXml(const QByteArray& bytes);

} // namespace vestar
