/*
 * Answers questions about one element and searches below it by path, over the libxml2 nodes of the
 * shared tree. A search splits its path into names, walks the child elements and wraps each node
 * found in a handle on the same tree. For elements a wanted name with a prefix is compared by
 * namespace, while attributes go by the prefix as written. The searches for a single element take
 * the first hit or, from an empty list, a null handle.
 */
#include "platform/diagnostics/error.h"
#include "platform/xml/xml_library.h"
#include "platform/xml/xml_tree.h"

namespace vestar {
namespace {

using Path = QByteArrayList;

Path pathOf(const QString& text) {
    return text.toUtf8().split('/');
}

/// For an element or an attribute. The name of one whose prefix is not declared already holds that prefix.
template <class Named>
QByteArray writtenName(const Named* named) {
    const QByteArray name(reinterpret_cast<const char*>(named->name));
    // The inner sum makes a QByteArray first; adding ':' straight to the `const char*` would move
    // the pointer.
    return named->ns && named->ns->prefix ? reinterpret_cast<const char*>(named->ns->prefix) + (':' + name) : name;
}

template <class Named>
const char* localNameOf(const Named* named) {
    const xmlChar* colon = xmlFunctions().xmlStrchr(named->name, ':');
    return reinterpret_cast<const char*>(colon ? colon + 1 : named->name);
}

template <class Named>
bool matches(const Named* named, const QByteArray& wanted) {
    return wanted == "*" || wanted == localNameOf(named) || (wanted.contains(':') && wanted == writtenName(named));
}

/// A qualified name stands for the namespace that its prefix is bound to in the element that holds the one compared,
/// so that another prefix of the same namespace is taken and the same prefix of another is not. A prefix that nothing
/// binds there is compared as written.
bool matches(xmlNode* node, const QByteArray& wanted) {
    const qsizetype colon = wanted.indexOf(':');
    // The template is named outright, as a plain call would pick this overload again and never
    // end.
    if (colon < 0)
        return matches<xmlNode>(node, wanted);
    // Say "b2g:Content" is wanted and the parent binds b2g to urn:x. A child written p:Content,
    // with p bound to urn:x, matches; one written b2g:Content that rebinds b2g to urn:y on itself
    // does not.
    const QByteArray prefix = wanted.left(colon);
    xmlNode* holder = node->parent && node->parent->type == XML_ELEMENT_NODE ? node->parent : node;
    const xmlNs* bound =
        xmlFunctions().xmlSearchNs(node->doc, holder, reinterpret_cast<const xmlChar*>(prefix.constData()));
    if (!bound)
        return wanted == writtenName(node);
    return node->ns && xmlFunctions().xmlStrEqual(node->ns->href, bound->href) &&
           wanted.mid(colon + 1) == localNameOf(node);
}

/// Whether the path, read backwards from `node`, stays below `top`.
bool endsPath(xmlNode* node, const Path& path, const xmlNode* top) {
    // For a/b below `top`, b is compared with the node and a with its parent. A b directly under
    // `top` fails, because the climb reaches `top` with a still to match.
    for (auto step = path.crbegin(); step != path.crend(); ++step, node = node->parent)
        if (node == top || !matches(node, *step))
            return false;
    return true;
}

// One walk in document order. With a fixed depth, each step of the path picks among the children
// of the element matched before it. With `anyDepth`, each element passed is tested as the end of
// the whole path, and its content is walked even after a match, so nested matches are found too
// unless `firstOnly` has ended the walk.
struct Search {
    xmlNode* top;
    Path path;
    bool anyDepth;
    bool firstOnly;
    std::vector<xmlNode*> found;

    void below(xmlNode* parent, qsizetype depth) {
        for (xmlNode* node = xmlFunctions().xmlFirstElementChild(parent); node && (!firstOnly || found.empty());
             node = xmlFunctions().xmlNextElementSibling(node)) {
            if (!anyDepth && !matches(node, path[depth]))
                continue;
            const bool isLast = !anyDepth && depth + 1 == path.size();
            if (isLast || (anyDepth && endsPath(node, path, top)))
                found.push_back(node);
            if (!isLast)
                below(node, depth + 1);
        }
    }
};

xmlAttr* findAttribute(xmlNode* node, const QString& name) {
    const QByteArray wanted = name.toUtf8();
    xmlAttr* byLocalName = nullptr;
    // A name written exactly as wanted beats an earlier match by local name: with a:id="1"
    // followed by id="2", asking for "id" gives 2, and it gives 1 when the second is absent.
    for (xmlAttr* attribute = node ? node->properties : nullptr; attribute; attribute = attribute->next) {
        if (writtenName(attribute) == wanted)
            return attribute;
        if (!byLocalName && matches(attribute, wanted))
            byLocalName = attribute;
    }
    return byLocalName;
}

QString valueOf(const xmlAttr* attribute) {
    return takeXmlChars(xmlFunctions().xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<Tree> tree, xmlNode* node) : m_tree(std::move(tree)), m_node(node) {}

QList<XmlElement> XmlElement::search(const QString& path, Reach reach, bool firstOnly) const {
    if (!m_node)
        return {};
    // For the document the walk starts at the node above the root, so the root itself can be the
    // first step.
    xmlNode* top = reach == Reach::Document ? m_node->parent : m_node;
    Search search{top, pathOf(path), reach != Reach::Children, firstOnly};
    search.below(top, 0);
    QList<XmlElement> elements;
    for (xmlNode* node : search.found)
        elements << XmlElement(m_tree, node);
    return elements;
}

QString XmlElement::name() const {
    return m_node ? QString::fromUtf8(writtenName(m_node)) : QString();
}

QString XmlElement::localName() const {
    return m_node ? QString::fromUtf8(localNameOf(m_node)) : QString();
}

QString XmlElement::namespaceUri() const {
    return m_node && m_node->ns ? fromXmlChars(m_node->ns->href) : QString();
}

bool XmlElement::is(const QString& name) const {
    return m_node && matches(m_node, name.toUtf8());
}

int XmlElement::line() const {
    // A node holds 16 bits for its line; beyond 65535 this relies on XML_PARSE_BIG_LINES, which
    // the reading sets.
    return m_node ? int(xmlFunctions().xmlGetLineNo(m_node)) : 0;
}

QString XmlElement::rawText() const {
    return m_node ? takeXmlChars(xmlFunctions().xmlNodeGetContent(m_node)) : QString();
}

QString XmlElement::text() const {
    return rawText().trimmed();
}

QString XmlElement::text(const QString& path) const {
    return child(path).text();
}

bool XmlElement::hasAttribute(const QString& name) const {
    return findAttribute(m_node, name) != nullptr;
}

QString XmlElement::attribute(const QString& name, const QString& fallback) const {
    const xmlAttr* found = findAttribute(m_node, name);
    // The fallback stands for a missing attribute, not for an empty one.
    return found ? valueOf(found) : fallback;
}

QList<XmlAttribute> XmlElement::attributes() const {
    QList<XmlAttribute> all;
    // libxml2 keeps xmlns declarations in a list apart from `properties`, so they do not turn up
    // here.
    for (xmlAttr* attribute = m_node ? m_node->properties : nullptr; attribute; attribute = attribute->next)
        all.append({QString::fromUtf8(writtenName(attribute)), valueOf(attribute)});
    return all;
}

XmlElement XmlElement::parent() const {
    // Above the root stands the document node, which is no element, so the root gives a null
    // handle.
    const bool hasParent = m_node && m_node->parent && m_node->parent->type == XML_ELEMENT_NODE;
    return hasParent ? XmlElement(m_tree, m_node->parent) : XmlElement();
}

XmlElement XmlElement::child(const QString& path) const {
    return search(path, Reach::Children, true).value(0);
}

QList<XmlElement> XmlElement::children(const QString& path) const {
    return search(path, Reach::Children, false);
}

XmlElement XmlElement::find(const QString& path) const {
    return search(path, Reach::Descendants, true).value(0);
}

QList<XmlElement> XmlElement::findAll(const QString& path) const {
    return search(path, Reach::Descendants, false);
}

XmlElement XmlElement::required(const QString& path) const {
    const XmlElement found = child(path);
    // The line reported is that of this element, as the missing one has none.
    if (!found)
        fail(QString("Nedostaje element \"%1\"").arg(path));
    return found;
}

void XmlElement::fail(const QString& problem) const {
    throw ParseError(problem, m_tree ? m_tree->source : "XML", line());
}

QString XmlElement::toXml() const {
    if (!m_node)
        return {};
    // Copying into a document of its own brings along the declarations that the ancestors hold.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> alone(xmlFunctions().xmlNewDoc(nullptr),
                                                               xmlFunctions().xmlFreeDoc);
    xmlFunctions().xmlDocSetRootElement(alone.get(), xmlFunctions().xmlDocCopyNode(m_node, alone.get(), 1));
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlFunctions().xmlBufferCreate(),
                                                                      xmlFunctions().xmlBufferFree);
    xmlSaveCtxt* save = xmlFunctions().xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_NO_DECL);
    xmlFunctions().xmlSaveDoc(save, alone.get());
    // Closing flushes what is still held back into the buffer, so it must come before the content
    // is read.
    xmlFunctions().xmlSaveClose(save);
    return fromXmlChars(xmlFunctions().xmlBufferContent(buffer.get())).trimmed();
}

} // namespace vestar
