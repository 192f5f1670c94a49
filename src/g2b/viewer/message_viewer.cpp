/*
 * Shows one stored message in a window whose content is replaced each time. The element found
 * under Content/Data decides the view: a kind known to findMessageKind() gets a KindView or its
 * embedded PDF, another kind a tree of the whole envelope, and CC043A the print chooser. `m_shown`
 * keeps that choice for show(), which sizes the window or brings up the chooser by it, so
 * SHOWG2BMSG has to run before show().
 */
#include "g2b/viewer/message_viewer.h"

#include "app/printing/document_view.h"
#include "g2b/tables.h"
#include "g2b/viewer/kind_view.h"
#include "g2b/viewer/show_message.h"
#include "g2b/viewer/text_tree.h"
#include "platform/diagnostics/error.h"

#include <QLabel>
#include <QLayout>

namespace vestar {
namespace {

constexpr char contentCaption[] = "Pregled sadržaja poruke";
constexpr QColor attributeColour(128, 0, 128);

/// Null for a text that is not XML.
XmlElement rootOf(const QString& document) {
    try {
        return XmlDocument::fromText(document).root();
    } catch (const ParseError&) {
        return {};
    }
}

void addElement(TextTree& tree, QTreeWidgetItem* parent, const XmlElement& element) {
    QTreeWidgetItem* node = tree.addNode(parent, element.name());
    for (const XmlAttribute& attribute : element.attributes())
        tree.addNode(node, attribute.name + " = " + attribute.value.trimmed(), {.colour = attributeColour});

    const QList<XmlElement> children = element.children();
    // Text is shown only for an element without children; beside child elements it is left out.
    if (children.isEmpty() && !element.text().isEmpty())
        tree.addNode(node, element.text(), {.bold = true});
    for (const XmlElement& child : children)
        addElement(tree, node, child);
}

QWidget* xmlTreeOf(const XmlElement& root) {
    auto* tree = new TextTree("tree");
    addElement(*tree, nullptr, root);
    return tree;
}

QWidget* emptyView() {
    auto* label = new QLabel("Poruka nema sadržaja za prikaz.");
    label->setObjectName("emptyview");
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(420, 120);
    return label;
}

} // namespace

MessageViewer::MessageViewer() {
    setPlacement(Placement::Window);
    // Cleared before Escape is bound, since clearing afterwards would drop that key too.
    clearKeys();
    onKey(Qt::Key_Escape, "EXIT");
    onTask("SHOWG2BMSG", [this](const Task& task) { return showG2bMsg(task.parameter); });
    showNothing();
}

bool MessageViewer::standardTask(const Task& task) {
    // Only EXIT reaches the base class. Any other task that comes here returns true with nothing
    // done.
    return task.name != "EXIT" || FormController::standardTask(task);
}

bool MessageViewer::showG2bMsg(const Record& key) {
    // Whatever goes wrong from here on, the message before must not pass for this one.
    showNothing();
    if (!dataRead(g2bmsg, key) || !cursor().hasRow())
        return false;
    // From here on the result is true even if the text is not XML or has no message in it; the
    // empty view then stays. False means that no row was found.
    const XmlElement envelope = rootOf(cursor()[g2bmsg.g2bdata]);
    if (const XmlElement message = envelope.child("Content/Data/*"))
        showMessage(envelope, message);
    return true;
}

void MessageViewer::showMessage(const XmlElement& envelope, const XmlElement& message) {
    if (message.localName() == "CC043A")
        return offerPrint();
    const MessageKind* kind = findMessageKind(message.localName());
    if (!kind)
        return replaceView(xmlTreeOf(envelope), contentCaption);

    const QString caption = QString(contentCaption) + " -  " + kind->heading();
    // When a kind should carry a PDF but this message lacks it, neither branch runs and the empty
    // view remains.
    if (kind->pdfElement.isEmpty())
        replaceView(new KindView(*kind, message), caption);
    else if (const QByteArray pdf = embeddedPdf(message); !pdf.isEmpty())
        showPdf(pdf, caption);
}

void MessageViewer::showPdf(const QByteArray& pdf, const QString& caption) {
    // Held by the pointer until the PDF is loaded, so an exception from loadPdf() does not leak
    // the widget.
    auto document = std::make_unique<DocumentView>();
    document->setObjectName("pdfview");
    document->loadPdf(pdf);
    replaceView(document.release(), caption, Shown::Pdf);
}

void MessageViewer::offerPrint() {
    const Component chooser = links().obtain("printman");
    // Unless the chooser takes the offer, `m_shown` stays View and show() brings up the window
    // with the empty view.
    if (chooser && chooser->execTask("CHOOSE", {}, PrintData{messagePrintOffer("CC043", cursor().row())}))
        m_shown = Shown::PrintChooser;
}

void MessageViewer::showNothing() {
    replaceView(emptyView(), "Pogreške na dokumentu");
}

void MessageViewer::replaceView(QWidget* view, const QString& caption, Shown shown) {
    setView(view);
    setCaption(caption);
    m_shown = shown;
}

void MessageViewer::show() {
    if (m_shown == Shown::PrintChooser) {
        hide();
        if (const Component chooser = links().find("printman"))
            showLinked(*chooser);
        return;
    }
    fitWindow();
    FormController::show();
}

void MessageViewer::fitWindow() {
    // The state is set both ways, because the same window may still be maximized from a PDF shown
    // before.
    window().setWindowState(m_shown == Shown::Pdf ? Qt::WindowMaximized : Qt::WindowNoState);
    if (m_shown == Shown::Pdf)
        return;
    // A widget that was added to a shown window counts for its layout only once it is shown itself.
    view()->show();
    // Recalculates the layout at once, so that the size hint below is that of the new view and not
    // of the one before.
    window().layout()->activate();
    window().resize(window().sizeHint());
}

} // namespace vestar
