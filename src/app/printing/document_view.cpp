/*
 * Puts a bar of buttons over a PageArea, which holds the pages, the zoom and the scroll position.
 * Paging and zooming go to the area as calls; it answers through onChanged, and showState then
 * works out the label, the enabled buttons and the zoom entry afresh. The view keeps no page
 * number or zoom of its own that could drift from the area's. Widgets stand on the bar in the
 * order in which the constructor adds them.
 */
#include "app/printing/document_view.h"

#include "app/commands/command.h"
#include "app/printing/page_area.h"
#include "controls/commands/button.h"
#include "framework/look/icons.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/report/paper/pdf_pages.h"
#include "platform/report/paper/printers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace vestar {
namespace {

// The zoom list's first two entries; the others hold their percentage.
constexpr int wholePageEntry = 0;
constexpr int pageWidthEntry = 1;

} // namespace

DocumentView::DocumentView()
    : m_area(new PageArea), m_bar(new QHBoxLayout), m_position(new QLabel), m_zoom(new QComboBox) {
    addButton(
        "cmdprintpages", "Ispis", "print", [this] { askAndPrint(); }, "Ispis na odabrani pisač");
    addButton(
        "cmdsavepdf", "Spremi PDF", "save", [this] { askAndSave(); }, "Spremi dokument u PDF datoteku");
    // Picks the first two buttons by their place on the bar, so nothing may be added ahead of
    // them.
    m_needPages = {m_bar->itemAt(0)->widget(), m_bar->itemAt(1)->widget(), m_zoom};
    m_bar->addStretch();

    // The current page is read at the click, not here; goToPage clamps the sum, so -1 on the first
    // page stays there.
    const auto turn = [this](int pages) { return [=, this] { m_area->goToPage(m_area->currentPage() + pages); }; };
    m_backwards = {addTool(
                       "cmdfirstpage", "Prva stranica (Home)", "first", [this] { m_area->goToPage(0); },
                       QKeyCombination(Qt::Key_Home)),
                   addTool("cmdprevpage", "Prethodna stranica", "previous", turn(-1))};
    m_position->setObjectName("lblpage");
    m_bar->addWidget(m_position);
    // For the last page, pageCount() is one past the last index and goToPage clamps it: with 5
    // pages, 5 becomes index 4.
    m_forwards = {addTool("cmdnextpage", "Sljedeća stranica", "next", turn(1)),
                  addTool(
                      "cmdlastpage", "Zadnja stranica (End)", "last", [this] { m_area->goToPage(pageCount()); },
                      QKeyCombination(Qt::Key_End))};
    m_bar->addSpacing(16);
    m_needPages << addTool(
        "cmdzoomout", "Umanji (-)", "zoom-out", [this] { m_area->zoomBySteps(-1); }, QKeyCombination(Qt::Key_Minus));
    addZoomList();
    m_needPages << addTool(
        "cmdzoomin", "Uvećaj (+)", "zoom-in", [this] { m_area->zoomBySteps(1); }, QKeyCombination(Qt::Key_Plus));
    m_bar->addStretch();
    m_bar->setContentsMargins(4, 4, 4, 4);
    m_bar->setSpacing(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(m_bar);
    layout->addWidget(m_area, 1);
    setFocusProxy(m_area);
    // Set once every widget that showState touches exists; the direct call below then gives the
    // bar its empty state.
    m_area->onChanged = [this] { showState(); };
    showState();
}

Button& DocumentView::addButton(const QString& name, const QString& caption, const QString& iconName,
                                std::function<void()> action, const QString& toolTip) {
    auto* button = new BarButton(name, caption, std::move(action));
    button->setIcon(icon(iconName));
    button->setToolTip(toolTip.isEmpty() ? caption : toolTip);
    if (const auto key = commandKey(name))
        button->setKey(*key);
    m_bar->addWidget(button);
    return *button;
}

QWidget* DocumentView::addTool(const QString& name, const QString& tip, const QString& iconName,
                               std::function<void()> action, std::optional<QKeyCombination> pagesKey) {
    Button& button = addButton(name, {}, iconName, std::move(action), tip);
    if (pagesKey)
        button.showKey(*pagesKey);
    return &button;
}

void DocumentView::addZoomList() {
    m_zoom->setObjectName("cbozoom");
    // Leaves the keyboard with the pages, so that Home, End, + and - still reach them after a zoom
    // is picked.
    m_zoom->setFocusPolicy(Qt::NoFocus);
    m_zoom->addItems({"Cijela stranica", "Širina stranice"});
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoom->addItem(QString("%1 %").arg(percent), percent);
    // Qt emits activated for the operator's choice, not for setCurrentIndex, so showState can
    // select an entry without zooming again. The entry "125 %" carries 125 and sets the zoom to
    // 1.25.
    connect(m_zoom, &QComboBox::activated, this, [this](int entry) {
        if (entry == wholePageEntry || entry == pageWidthEntry)
            m_area->setFit(entry == wholePageEntry ? PageArea::Fit::Page : PageArea::Fit::Width);
        else
            m_area->setZoom(m_zoom->itemData(entry).toInt() / 100.0);
    });
    m_bar->addWidget(m_zoom);
}

void DocumentView::setPages(std::shared_ptr<const Pages> pages) {
    m_area->setPages(std::move(pages));
}

void DocumentView::loadPdf(const QByteArray& pdf) {
    // Clears first, so that a PdfPages that throws does not leave the previous document on show.
    setPages(nullptr);
    setPages(std::make_shared<PdfPages>(pdf));
}

void DocumentView::loadFile(const QString& path) {
    // readFile runs before loadPdf reaches its own clearing, so a failed read relies on this one.
    setPages(nullptr);
    loadPdf(readFile(path));
}

int DocumentView::pageCount() const {
    return m_area->pageCount();
}

void DocumentView::askAndPrint() {
    printAsking(*m_area->pages(), printerName, this);
}

void DocumentView::askAndSave() {
    static const QRegularExpression unfitForFileName(R"([\\/:*?"<>|])");
    const QString title = m_area->pages()->title();
    // The title "Popis 1/2" without a document number gives "Popis 1/2 ", then "Popis 1-2 " and at
    // last "Popis 1-2.pdf", as simplified drops the trailing blank.
    QString name = QString("%1 %2").arg(title.isEmpty() ? "Dokument" : title, documentNumber);
    const QString path =
        prompts().chooseFileToSave({"Spremi PDF", name.replace(unfitForFileName, "-").simplified() + ".pdf", "pdf"});
    if (!path.isEmpty())
        writePdf(*m_area->pages(), path);
}

// Index 0 of 3 pages reads "Stranica 1 od 3", with the backward tools off and the forward ones on.
// Without pages the index is 0 and the count 0, so all three groups are off.
void DocumentView::showState() {
    const int page = m_area->currentPage();
    m_position->setText(pageCount() > 0 ? QString("Stranica %1 od %2").arg(page + 1).arg(pageCount()) : "");
    const auto enable = [](const QList<QWidget*>& widgets, bool enabled) {
        for (QWidget* widget : widgets)
            widget->setEnabled(enabled);
    };
    enable(m_needPages, pageCount() > 0);
    enable(m_backwards, page > 0);
    enable(m_forwards, page + 1 < pageCount());

    const int percent = qRound(m_area->zoom() * 100);
    m_zoom->setPlaceholderText(QString("%1 %").arg(percent));
    // A zoom that is not in the list, such as 156 %, makes findData return -1; with no entry
    // selected the box shows the placeholder set above.
    m_zoom->setCurrentIndex(m_area->fit() == PageArea::Fit::Page    ? wholePageEntry
                            : m_area->fit() == PageArea::Fit::Width ? pageWidthEntry
                                                                    : m_zoom->findData(percent));
    m_zoom->update();
}

} // namespace vestar
