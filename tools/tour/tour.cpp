#include "tour.h"

#include "platform/files/files.h"
#include "shell/window/message_dialog.h"
#include "support/driver/controls.h"
#include "support/driver/desktop.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include <stdexcept>

namespace vestar {
namespace {

/// The screen that the tour's windows stand on.
constexpr QSize screenSize(1366, 768);
/// The screens of the office: each screen is read whole on each of them.
constexpr QSize officeScreens[] = {screenSize, {1280, 800}};

QString nameOf(QSize screen) {
    return QString("%1x%2").arg(screen.width()).arg(screen.height());
}

/// The size of the main window that the walk opens every form in, as an operator's window already is: that of the
/// screen that VESTAR_TOUR_SCREEN names ("1280x800"), else of the first.
QSize windowSize() {
    static const QSize size = [] {
        const QString named = qEnvironmentVariable("VESTAR_TOUR_SCREEN");
        for (const QSize screen : officeScreens)
            if (named.isEmpty() || named == nameOf(screen))
                return screen;
        throw std::invalid_argument("VESTAR_TOUR_SCREEN names none of the office's screens: " + named.toStdString());
    }();
    return size;
}

QString fileNameOf(const QString& text) {
    static const QRegularExpression marks(R"(\p{M}|&)"), others("[^a-z0-9]+"), edges("^-|-$");
    QString plain = text.toLower().replace("đ", "d").normalized(QString::NormalizationForm_D);
    return plain.remove(marks).replace(others, "-").remove(edges);
}

/// The page frames in sight that lie in no other frame of the container.
QList<QTabWidget*> framesIn(QWidget& container) {
    QList<QTabWidget*> frames;
    for (QWidget* part : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!part->isVisible() || part->isWindow())
            continue;
        if (auto* frame = dynamic_cast<QTabWidget*>(part))
            frames << frame;
        else
            frames << framesIn(*part);
    }
    return frames;
}

/// Each command button in sight takes a key, which its tooltip shows.
QStringList buttonsWithoutKey(const QWidget& shown) {
    QStringList found;
    for (const QPushButton* button : shown.findChildren<QPushButton*>()) {
        const auto key = driver::buttonKey(*button);
        if (button->isVisibleTo(&shown) &&
            (!key || !button->toolTip().remove(' ').contains(
                         QKeySequence(*key).toString(QKeySequence::NativeText).remove(' '))))
            found << QString("%1 \"%2\"").arg(button->objectName(), driver::plainCaption(button->text()));
    }
    return found;
}

void drawOver(QImage& background, const QImage& window, const QString& title) {
    constexpr int titleHeight = 28;
    QRect frame(QPoint(), window.size() + QSize(2, titleHeight + 1));
    frame.moveCenter(background.rect().center());

    QPainter painter(&background);
    painter.fillRect(background.rect(), QColor(0, 0, 0, 50));
    painter.fillRect(frame, QColor(0x33, 0x44, 0x5a));
    painter.setPen(Qt::white);
    painter.drawText(QRect(frame.topLeft(), QSize(frame.width(), titleHeight)), Qt::AlignCenter, title);
    painter.drawImage(frame.topLeft() + QPoint(1, titleHeight), window);
}

} // namespace

Tour::Tour(const QString& edition) : Tour(OfficeOptions{.edition = edition}) {}

Tour::Tour(OfficeOptions options) : office((options.rows = Rows::Sample, options)) {
    office.mainWindow().widget().resize(windowSize());
}

QString Tour::outputFolder(const QString& name) {
    // What a walk in a window of another size makes stands in a folder of that size.
    const QString path = windowSize() == screenSize ? name : nameOf(windowSize()) + '/' + name;
    const QString folder = QDir(qEnvironmentVariable("VESTAR_TOUR_DIR", ".")).absoluteFilePath(path);
    makeFolder(folder);
    return folder;
}

void Tour::visit(const Screen& screen, const QString& name) {
    if (framesIn(screen.widget()).isEmpty())
        save(screen, name);
    else
        visitPages(screen, screen.widget(), name);
}

void Tour::visitQuestion(const QString& text, const QString& name) {
    script().expectMessage(text);
    script().whenAsked = [=, this, seen = std::make_shared<bool>(false)](const Question& question) {
        if (*seen || !question.text.contains(text))
            return;
        *seen = true;
        MessageDialog window(question, &office.mainWindow().widget());
        window.show();
        visit(Screen(&window), name);
    };
}

void Tour::visitPages(const Screen& screen, QWidget& container, const QString& name) {
    for (QTabWidget* frame : framesIn(container)) {
        const int first = frame->currentIndex();
        for (int i = 0; i < frame->count(); ++i) {
            if (!frame->isTabVisible(i) || !frame->isTabEnabled(i))
                continue;
            QWidget& page = *frame->widget(i);
            const QString pageName = QString("%1-%2-%3").arg(name).arg(i + 1).arg(frame->tabText(i));
            driver::Desktop::instance().bringForward(page);
            if (framesIn(page).isEmpty())
                save(screen, pageName);
            else
                visitPages(screen, page, pageName);
        }
        frame->setCurrentIndex(first);
    }
}

void Tour::save(const Screen& screen, const QString& name) {
    QImage picture = screen.grab();
    const QWidget& shown = screen.widget();
    QWidget& main = office.mainWindow().widget();
    // Read as it was opened: a resize would lay out anew what the walk reads next. The main window stands on the one
    // screen of the tour, so in a smaller window what it holds is read.
    const Screen read = &shown == &main && windowSize() != screenSize
                            ? Screen(static_cast<QMainWindow&>(main).centralWidget())
                            : screen;
    EXPECT_EQ(read.unreadable(), QStringList()) << qUtf8Printable(name) << " at " << windowSize().width();
    if (checksCommandKeys) {
        EXPECT_EQ(buttonsWithoutKey(shown), QStringList()) << qUtf8Printable(name);
        EXPECT_EQ(screen.sharedKeys(), QStringList()) << qUtf8Printable(name);
    }

    if (shown.window() != &main) {
        const QImage window = std::exchange(picture, main.grab().toImage());
        drawOver(picture, window, screen.caption());
    }
    const QString path = outputFolder("screens") + '/' + fileNameOf(office.options.edition + '-' + name) + ".png";
    EXPECT_TRUE(picture.save(path)) << qUtf8Printable(path);
}

} // namespace vestar
