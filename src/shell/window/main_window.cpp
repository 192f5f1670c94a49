/*
 * Holds the program's windows in one frame: panels as tabs, others as dialogs above it, and a
 * start page while no tab is open. present() chooses between tab and dialog, and withdraw() takes
 * a window out of either, without deleting it. Each change of tab updates m_history, from which
 * withdraw() picks the panel to show next. Start-up work can be held back until the first paint or
 * a one-second timer, whichever comes first.
 */
#include "shell/window/main_window.h"

#include "framework/context/app.h"
#include "framework/look/icons.h"
#include "framework/look/theme.h"
#include "platform/environment/clock.h"
#include "shell/window/start_page.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace vestar {
namespace {

/// A label on a rounded band of its own colour, in the small bold of the navigator's headings.
class Badge : public QLabel {
public:
    Badge(const QColor& band, const QColor& text) : m_band(band) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, text);
        setPalette(colours);
        setFont(tagFont());
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_band);
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
        // Ended before the label draws its text, since a widget takes one active painter at a
        // time. The band comes first so that the text lies on top.
        painter.end();
        QLabel::paintEvent(event);
    }

    QColor m_band;
};

} // namespace

MainWindow::MainWindow() : m_centre(new QStackedWidget), m_startPage(new StartPage), m_panels(new QTabWidget) {
    setWindowIcon(icon("vestar"));
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1366, 768);

    m_panels->setDocumentMode(true);
    m_panels->setTabsClosable(true);
    m_panels->setMovable(true);
    m_panels->tabBar()->setObjectName("paneltabs");
    m_panels->tabBar()->setFocusPolicy(Qt::NoFocus);
    // close() may delete the panel, hence the QPointer: only one that refused and still exists is
    // brought forward.
    connect(m_panels, &QTabWidget::tabCloseRequested, this, [this](int index) {
        // A panel that refuses comes forward, to show what is unsaved.
        if (const QPointer panel = m_panels->widget(index); !panel->close() && panel)
            m_panels->setCurrentWidget(panel);
    });
    // Moves the panel in front to the end of the history: A, B, C becomes B, C, A when A is
    // chosen. When the last tab goes, a null entry is added, which withdraw() later drops.
    connect(m_panels, &QTabWidget::currentChanged, this, [this] {
        m_history.removeAll(currentPanel());
        m_history << currentPanel();
        showPanelsOrStartPage();
    });

    // Ctrl+Tab does this too, but only where no form takes it for its own pages.
    new QShortcut(Qt::CTRL | Qt::Key_F6, this, [this] { turnPanels(1); });
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F6, this, [this] { turnPanels(-1); });

    // A wide form must not push the window past the screen.
    m_centre->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The first page added to the stack is the one shown, so the window opens on the start page.
    m_centre->addWidget(m_startPage);
    m_centre->addWidget(m_panels);
    setCentralWidget(m_centre);
    statusBar()->setSizeGripEnabled(false);
    addStatusFields();
    m_startPage->setFocus();
}

// The tabs are deleted by the base class, after m_history is gone. Without this, a currentChanged
// sent then would still run the handler and touch the destroyed list.
MainWindow::~MainWindow() {
    m_panels->disconnect(this);
}

void MainWindow::addStatusFields() {
    const auto addField = [this](const char* name, QLabel* field = new QLabel) {
        field->setObjectName(name);
        field->setTextFormat(Qt::PlainText);
        field->setContentsMargins(8, 0, 8, 0);
        statusBar()->addPermanentWidget(field);
        return field;
    };
    m_testMode = addField("testmode", new Badge(QColor(0xfd, 0xe7, 0xb0), QColor(0x6b, 0x45, 0x00)));
    m_testMode->setText("TEST");
    m_testMode->hide();
    m_workArea = addField("workarea");
    m_operator = addField("operator");

    QLabel* clock = addField("clock");
    const auto showTime = [clock] { clock->setText(now().toString("dd.MM.yyyy  HH:mm")); };
    // The timer is a child of the label it writes to, so neither outlives the other. The shown
    // minute lags by about five seconds at most.
    auto* timer = new QTimer(clock);
    connect(timer, &QTimer::timeout, clock, showTime);
    timer->start(std::chrono::seconds(5));
    showTime();
}

// The fields keep the texts of this moment; a later change in app() shows only after another call.
void MainWindow::showContext() {
    const AppContext& context = app();
    m_testMode->setVisible(context.testMode);
    m_workArea->setText(context.workAreaName);
    m_operator->setText(context.user.fullName() + (context.ou.naziv.isEmpty() ? "" : " · " + context.ou.naziv));
    m_startPage->showOffice(context.company.naziv, context.ou.naziv);
}

void MainWindow::printLine(const QString& text) {
    m_startPage->addProblem(text);
}

void MainWindow::present(QWidget& window, Placement placement) {
    if (placement == Placement::Panel && !QApplication::activeModalWidget()) {
        presentPanel(window);
        return;
    }
    // A window already listed keeps its parent, modality and size and is only shown and raised
    // again.
    if (!m_windows.contains(&window)) {
        // What a modal window opens must be modal too, or it could not be reached.
        const bool modal = placement == Placement::Modal || QApplication::activeModalWidget();
        // Must come before the window is listed, because withdraw() would strike it off again. It
        // also takes a former panel out of its tab.
        withdraw(window);
        m_windows << &window;
        window.setParent(this, Qt::Dialog);
        window.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // A panel asked for while a modal window is open becomes a dialog at 85% of this window:
        // 1366 x 768 gives 1161 x 653.
        if (placement == Placement::Panel)
            window.resize(size() * 0.85);
        else if (!window.testAttribute(Qt::WA_Resized)) // Qt would stop at two thirds of the screen
            window.resize(window.sizeHint().boundedTo(screen()->availableSize() * 0.92));
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void MainWindow::presentPanel(QWidget& panel) {
    if (m_panels->indexOf(&panel) < 0) {
        withdraw(panel);
        // Lets eventFilter() see later title changes, so that the tab's text follows them.
        panel.installEventFilter(this);
        m_panels->addTab(&panel, {});
        showTitle(panel);
    }
    m_panels->setCurrentWidget(&panel);
    panel.show();
    activateWindow();
    // Returns the focus to the field that last had it in this panel.
    if (QWidget* remembered = panel.focusWidget())
        remembered->setFocus();
    else
        panel.setFocus();
}

void MainWindow::turnPanels(int step) {
    // Adding count keeps the remainder from going negative: from the first of three tabs, a step
    // of -1 gives (0 - 1 + 3) % 3 = 2, the last.
    if (const int count = m_panels->count(); count > 1)
        presentPanel(*m_panels->widget((m_panels->currentIndex() + step + count) % count));
}

void MainWindow::withdraw(QWidget& window) {
    if (m_windows.removeAll(&window) > 0)
        window.hide();
    if (m_panels->indexOf(&window) < 0)
        return;

    // An editor gives way to the list that opened it, wherever that tab stands.
    m_history.removeIf([&](const QWidget* panel) { return !panel || panel == &window; });
    // Chosen while the tab still stands, as removing it first would leave the choice of the next
    // tab to QTabWidget.
    if (currentPanel() == &window && !m_history.isEmpty())
        m_panels->setCurrentWidget(m_history.last());
    window.removeEventFilter(this);
    m_panels->removeTab(m_panels->indexOf(&window));
    window.hide();
    // The currentChanged handler may have written to the history during the steps above, so the
    // window is struck off once more.
    m_history.removeAll(&window);
}

QWidget* MainWindow::currentPanel() const {
    return m_panels->currentWidget();
}

QWidgetList MainWindow::openWindows() const {
    QWidgetList windows;
    for (int i = 0; i < m_panels->count(); ++i)
        windows << m_panels->widget(i);
    // Entries of deleted windows are null, and a closed window can stay listed while hidden; both
    // are left out.
    for (QWidget* window : m_windows)
        if (window && window->isVisible())
            windows << window;
    return windows;
}

void MainWindow::showTitle(QWidget& panel) {
    // A single & would be read as the mark of an access key, so "A & B" is passed as "A && B".
    m_panels->setTabText(m_panels->indexOf(&panel), panel.windowTitle().replace('&', "&&"));
}

void MainWindow::showPanelsOrStartPage() {
    m_centre->setCurrentWidget(m_panels->count() > 0 ? static_cast<QWidget*>(m_panels) : m_startPage);
    if (m_panels->count() == 0)
        m_startPage->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType())
        showTitle(*static_cast<QWidget*>(watched));
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With no mayClose set, the window closes unasked.
    event->setAccepted(!mayClose || mayClose());
}

// Work that has not run yet is replaced by a second call.
void MainWindow::afterFirstPaint(std::function<void()> work) {
    m_afterFirstPaint = std::move(work);
    QTimer::singleShot(std::chrono::seconds(1), this, [this] { runAfterFirstPaint(); });
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Queued, so that the children are painted too before it runs.
    if (m_afterFirstPaint)
        QTimer::singleShot(0, this, [this] { runAfterFirstPaint(); });
}

void MainWindow::runAfterFirstPaint() {
    // Emptied before it is called, so that further paints and the timer find nothing left, even
    // while the work is still running.
    if (const std::function<void()> work = std::exchange(m_afterFirstPaint, {}))
        work();
}

} // namespace vestar
