/*
 * Puts the program's questions, text entries, file choosers and notices on the screen as Qt
 * windows, and sets the Croatian locale and Qt texts. A DesktopPrompts is what prompts() gives
 * from its making to its end. Each call that asks goes through beforeAsking() first and then runs
 * a modal dialog over frontWindow(). Notices do not wait for an answer: one at a time is shown,
 * and it goes away by the timer or by the operator's next key or click, which an event filter on
 * the whole application sees.
 */
#include "shell/window/desktop_prompts.h"

#include "controls/fields/entry_format.h"
#include "controls/support/typed_ahead.h"
#include "shell/window/file_dialog.h"
#include "shell/window/message_dialog.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QTranslator>
#include <QValidator>

namespace vestar {
namespace {

/// Qt's Croatian texts name Page Down as Page Up, which a button's tip would show with its key.
class CorrectedQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(source, "PgDown") == 0)
            return "Stranica prema dolje";
        // A null string sends Qt on to the next translator; an empty but non-null one would count
        // as the translation.
        return {};
    }
    // The base class calls a translator without a loaded file empty; this one has its text in the
    // code.
    bool isEmpty() const override { return false; }
};

QWidget* shownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

// The modal window comes first, so that a question raised from a dialog lies over that dialog.
// While another application is active there is no active window, and the main window serves. Null
// when nothing is shown yet, as during the start.
QWidget* frontWindow() {
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window && window->isVisible())
            return window;
    return shownMainWindow();
}

QString chooseFile(const FileRequest& request, QFileDialog::AcceptMode purpose, QFileDialog::FileMode kind) {
    const auto chooser = makeFileDialog(request, purpose, kind, frontWindow());
    // A cancelled dialog gives an empty string.
    return chooser->exec() ? chooser->selectedFiles().value(0) : QString();
}

/// Lets an entry take what a field of a form with the same mask and format would.
class TypedAsInAField : public QValidator {
public:
    TypedAsInAField(EntryFormat format, QObject* parent) : QValidator(parent), m_format(std::move(format)) {}

    // There is no Intermediate state: what the format does not admit is refused as it is typed, so
    // admit() has to take half-typed entries too. The admitted form replaces the text in the
    // entry.
    State validate(QString& typed, int&) const override {
        const std::optional<QString> admitted = m_format.admit(typed);
        if (!admitted)
            return Invalid;
        typed = *admitted;
        return Acceptable;
    }

private:
    EntryFormat m_format;
};

/// Lies over the foot of the main window and takes no input. Over a dialog it is a window of its own.
QLabel* showNotice(QString text) {
    QWidget* host = frontWindow();
    // Only over the main window is the notice a child widget. Otherwise it has no parent, and
    // clearNotice() or the destructor must delete it.
    const bool embedded = host && host == shownMainWindow();
    auto* notice = new QLabel(embedded ? host : nullptr, embedded ? Qt::Widget : Qt::ToolTip);
    notice->setObjectName("notice");
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps a text with angle brackets from being read as markup.
    notice->setTextFormat(Qt::PlainText);
    // The pairs go first: replacing single `\r` first would turn each `\r\n` into two line breaks.
    notice->setText(text.replace("\r\n", "\n").replace('\r', '\n').trimmed());
    notice->setStyleSheet("background: #26313f; color: white; border-radius: 6px; padding: 10px 16px");
    // The width is measured before wrapping: a notice 500 wide keeps its size, one 900 wide is
    // wrapped at 720.
    if (constexpr int widest = 720; notice->sizeHint().width() > widest) {
        notice->setWordWrap(true);
        notice->setFixedWidth(widest);
    }
    notice->adjustSize();
    if (host) {
        // Centred, 48 above the lower edge: in a host of 1200 by 800, a notice of 400 by 50 goes
        // to (400, 702). A child is placed in the host's coordinates, a window of its own in the
        // screen's.
        const QPoint place((host->width() - notice->width()) / 2, host->height() - notice->height() - 48);
        notice->move(embedded ? place : host->mapToGlobal(place));
    }
    notice->show();
    notice->raise();
    // Long work gives its notices without going back to the event loop.
    notice->repaint();
    return notice;
}

} // namespace

// The earlier prompts must be noted before setPrompts() replaces them, since the destructor puts
// them back. Objects that overlap must therefore end in the reverse order of their making.
DesktopPrompts::DesktopPrompts() : m_previous(&prompts()) {
    setPrompts(this);
    m_noticeTimer.setSingleShot(true);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] { clearNotice(); });
}

DesktopPrompts::~DesktopPrompts() {
    delete m_notice;
    setPrompts(m_previous);
}

int DesktopPrompts::ask(const Question& question) {
    beforeAsking(question.text);
    // Enter typed ahead closes a notice of one button, but answers no question of several.
    TypedAhead typed = TypedAhead::take();
    const bool isNotice = question.buttons.size() == 1;
    // A notice answered this way is never shown, and its answer is 0.
    if (isNotice && typed.takeEnter()) {
        std::move(typed).deliverLater();
        return 0;
    }
    if (!isNotice)
        typed.dropAnswers();
    MessageDialog window(question, frontWindow());
    window.exec();
    // Handed on only after exec() has returned, so that the remaining keys do not land in this
    // window.
    std::move(typed).deliverLater();
    return window.answer();
}

std::optional<QString> DesktopPrompts::askText(const TextRequest& request) {
    beforeAsking(request.prompt);
    QInputDialog window(frontWindow());
    window.setObjectName("frmInputBox");
    window.setWindowTitle(request.title);
    window.setLabelText(request.prompt);
    window.setTextValue(request.initial);
    window.setOkButtonText("Ok");
    window.setCancelButtonText("Odustajem");
    // QInputDialog offers no access to its label and entry, so they are looked up among its
    // children; one that is not found is left as it is.
    if (auto* label = window.findChild<QLabel*>()) {
        label->setObjectName("lblInputBox");
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (auto* entry = window.findChild<QLineEdit*>()) {
        entry->setObjectName("txtInputBox");
        if (!request.passwordCharacter.isEmpty()) {
            // The style sheet takes the character by its Unicode number, `*` as 42, and only the
            // first character of the request counts.
            entry->setEchoMode(QLineEdit::Password);
            entry->setStyleSheet(
                QString("QLineEdit { lineedit-password-character: %1 }").arg(request.passwordCharacter[0].unicode()));
        }
        if (!request.mask.isEmpty() || !request.format.isEmpty())
            entry->setValidator(new TypedAsInAField(EntryFormat(ColumnSpec{}, request.mask, request.format), entry));
    }
    if (request.position) {
        window.adjustSize();
        window.move(*request.position);
    }
    // An empty text confirmed with Ok is still an answer; only cancelling gives nothing.
    return window.exec() ? std::optional(window.textValue()) : std::nullopt;
}

// The earlier notice goes first, along with its timer, which would otherwise take the new one away
// too soon. A duration of 0 or less keeps the notice until the next key or mouse press.
void DesktopPrompts::notify(const QString& text, std::chrono::milliseconds duration) {
    clearNotice();
    m_notice = showNotice(text);
    if (duration.count() > 0)
        m_noticeTimer.start(duration);
    else
        qApp->installEventFilter(this);
}

// Serves both kinds of notice without asking which is shown: stopping an idle timer and removing a
// filter that is not installed do nothing. Qt also allows the removal from within eventFilter()
// itself.
void DesktopPrompts::clearNotice() {
    m_noticeTimer.stop();
    qApp->removeEventFilter(this);
    delete m_notice;
}

bool DesktopPrompts::eventFilter(QObject*, QEvent* event) {
    // Not the copies that travel on to a widget's parents: the first may just have caused the notice.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) && event->spontaneous())
        clearNotice();
    // The press still reaches its target, so the key that clears a notice also does its usual
    // work.
    return false;
}

QString DesktopPrompts::chooseFileToOpen(const FileRequest& request) {
    beforeAsking(request.title);
    return chooseFile(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString DesktopPrompts::chooseFileToSave(const FileRequest& request) {
    beforeAsking(request.title);
    return chooseFile(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString DesktopPrompts::chooseFolder(const FileRequest& request) {
    beforeAsking(request.title);
    // Only these four parts are passed on; `several`, for one, has no effect on a folder.
    return chooseFile({.title = request.title,
                       .suggestion = request.suggestion,
                       .prompt = request.prompt,
                       .acceptLabel = request.acceptLabel},
                      QFileDialog::AcceptOpen, QFileDialog::Directory);
}

std::optional<ChosenFiles> DesktopPrompts::chooseFiles(const FileRequest& request, bool saving) {
    beforeAsking(request.title);
    // Saving outweighs `several`: it takes one file, which need not exist.
    const auto chooser = makeFileDialog(request, saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                                        saving            ? QFileDialog::AnyFile
                                        : request.several ? QFileDialog::ExistingFiles
                                                          : QFileDialog::ExistingFile,
                                        frontWindow());
    if (!chooser->exec())
        return std::nullopt;
    // The second filter gives 1. A selected filter that is not in the list, as when there are
    // none, is found at -1 and becomes 0.
    return ChosenFiles{chooser->selectedFiles(),
                       int(std::max(chooser->nameFilters().indexOf(chooser->selectedNameFilter()), qsizetype(0)))};
}

bool DesktopPrompts::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void useCroatian() {
    const QLocale croatian(QLocale::Croatian, QLocale::Croatia);
    QLocale::setDefault(croatian);
    // Runs at the first call only, so that a later Program in the same process does not install
    // the translators again.
    static const QTranslator* installed = [&] {
        auto* texts = new QTranslator(qApp);
        // Without Qt's file its own texts stay untranslated, and the start goes on.
        if (texts->load(croatian, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(texts);
        // Asked before Qt's own, as installed after them.
        QApplication::installTranslator(new CorrectedQtTexts(qApp));
        return texts;
    }();
    Q_UNUSED(installed)
}

} // namespace vestar
