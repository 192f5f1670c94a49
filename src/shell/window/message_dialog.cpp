#include "shell/window/message_dialog.h"

#include "framework/look/icons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace vestar {
namespace {

QIcon pictureOf(Question::Icon kind) {
    using enum Question::Icon;
    static const QMap<vestar::Question::Icon, QString> names{
        {Information, "information"}, {Question, "question"}, {Warning, "warning"}, {Stop, "stop"}};
    return names.contains(kind) ? icon(names[kind]) : QIcon();
}

/// Marks the first letter or digit that no other button has taken.
QString withAccessKey(QString caption, QString& taken) {
    caption = caption.trimmed().replace('&', "&&");
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i].isLetterOrNumber() && !taken.contains(caption[i], Qt::CaseInsensitive)) {
            taken += caption[i];
            return caption.insert(i, '&');
        }
    }
    return caption;
}

/// Where the text is taller than `height`, it scrolls in that height, so that the buttons below it stay on the screen.
QWidget* makeText(const QString& text, bool selectable, int height) {
    auto* label = new QLabel(text);
    label->setObjectName("poruka");
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                              : Qt::NoTextInteraction);
    const int natural = label->sizeHint().width();
    label->setWordWrap(natural > 560);
    label->setMinimumWidth(std::clamp(natural, 260, 560));
    const int width = label->minimumWidth();
    if ((label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height()) <= height)
        return label;
    auto* scrolled = new QScrollArea;
    scrolled->setObjectName("porukaklizi");
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrolled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(label);
    scrolled->setFixedSize(width + scrolled->verticalScrollBar()->sizeHint().width(), height);
    return scrolled;
}

/// Reached by Tab, it is selected whole, so that Ctrl+C copies it.
class CommandLine : public QLabel {
public:
    explicit CommandLine(const QString& command) : QLabel(command) {
        setObjectName("naredba");
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::StrongFocus);
    }

private:
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            setSelection(0, int(text().size()));
    }
};

/// One line however long, which scrolls where the screen is narrower than it.
QWidget* makeCommandLine(const QString& command, int room) {
    auto* line = new CommandLine(command);
    if (line->sizeHint().width() <= room)
        return line;
    auto* scrolled = new QScrollArea;
    scrolled->setFocusPolicy(Qt::NoFocus);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrolled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrolled->setWidget(line);
    scrolled->setFixedSize(room, line->sizeHint().height() + scrolled->horizontalScrollBar()->sizeHint().height());
    return scrolled;
}

/// The text, and the command that it holds on a line of its own apart from the lines around it.
QLayout* makeMessage(QString text, const QString& command, bool selectable, QSize room) {
    text = text.replace("\r\n", "\n").replace('\r', '\n').trimmed();
    auto* blocks = new QVBoxLayout;
    blocks->setSpacing(QFontMetrics(QApplication::font()).lineSpacing());
    const qsizetype at = command.isEmpty() ? -1 : text.indexOf(u'\n' + command + u'\n');
    if (at < 0) {
        blocks->addWidget(makeText(text, selectable, room.height()));
        return blocks;
    }
    // The command's line and the text on either side of it share the height.
    const int share = room.height() / 3;
    blocks->addWidget(makeText(text.left(at).trimmed(), selectable, share));
    blocks->addWidget(makeCommandLine(command, room.width()));
    if (const QString after = text.mid(at + command.size() + 2).trimmed(); !after.isEmpty())
        blocks->addWidget(makeText(after, selectable, share));
    return blocks;
}

} // namespace

MessageDialog::MessageDialog(const Question& question, QWidget* parent)
    : QDialog(parent), bell(&QApplication::beep), m_escapeButton(question.buttons.size() == 1 ? 0 : -1),
      m_isWait(question.buttons.isEmpty()), m_isAlert(question.alert) {
    setWindowTitle(question.title.isEmpty() ? "Vestar" : question.title);

    auto* message = new QHBoxLayout;
    message->setSpacing(16);
    if (question.icon != Question::Icon::None) {
        auto* picture = new QLabel;
        picture->setObjectName("slika");
        picture->setPixmap(pictureOf(question.icon).pixmap(32));
        message->addWidget(picture, 0, Qt::AlignTop);
    }
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    constexpr int margins = 2 * 20, beside = 32 + 16;
    const int room =
        screen->availableGeometry().width() - margins - (question.icon != Question::Icon::None ? beside : 0);
    // What the window's frame, its margins and a row of buttons below the text take of the screen's height.
    constexpr int besideText = 200;
    const QSize textRoom(room, std::max(screen->availableGeometry().height() - besideText, 120));
    // A click on the text of a wait ends it, as anywhere else.
    message->addLayout(makeMessage(question.text, question.command, !question.buttonsBeside && !m_isWait, textRoom), 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(20);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(message);
    if (question.buttonsBeside)
        message->addLayout(makeButtons(question));
    else
        column->addLayout(makeButtons(question));

    setWindowFlag(Qt::WindowCloseButtonHint, m_escapeButton >= 0 && !m_isAlert);
    if (question.timeout.count() > 0)
        QTimer::singleShot(question.timeout, this, &QDialog::accept);
}

QBoxLayout* MessageDialog::makeButtons(const Question& question) {
    auto* row = new QBoxLayout(question.buttonsBeside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    row->setSpacing(question.buttonsBeside ? 4 : 8);
    if (!question.buttonsBeside)
        row->addStretch();
    QList<QPushButton*> buttons;
    QString accessKeys;
    // Without a default button the dialog itself holds the focus, so that a stray Enter answers nothing.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    for (int index = 0; index < question.buttons.size(); ++index) {
        auto* button = new QPushButton(withAccessKey(question.buttons[index], accessKeys), this);
        if (const QKeySequence key = QKeySequence::mnemonic(button->text()); !key.isEmpty())
            button->setToolTip(
                QString("%1 (%2)").arg(question.buttons[index].trimmed(), key.toString(QKeySequence::NativeText)));
        button->setMinimumWidth(84);
        button->setAutoDefault(question.defaultButton >= 0);
        connect(button, &QPushButton::clicked, this, [this, index] {
            m_answer = index;
            accept();
        });
        row->addWidget(button);
        buttons << button;
        if (question.buttons[index].trimmed() == "Odustani")
            m_escapeButton = index;
        if (index == question.defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    if (question.buttonsBeside) {
        // The longest caption sets the width of all.
        int widest = 84;
        for (const QPushButton* button : buttons)
            widest = std::max(widest, button->sizeHint().width());
        for (QPushButton* button : buttons)
            button->setFixedWidth(widest);
        row->addStretch();
    }
    return row;
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (m_isWait)
        return accept();
    QDialog::keyPressEvent(event);
}

void MessageDialog::mousePressEvent(QMouseEvent* event) {
    if (m_isWait)
        return accept();
    QDialog::mousePressEvent(event);
}

bool MessageDialog::event(QEvent* event) {
    // Every key comes first as an override, which no button takes, also a key that then presses one by its hot key.
    if (m_isAlert && event->type() == QEvent::ShortcutOverride && bell)
        bell();
    return QDialog::event(event);
}

void MessageDialog::reject() {
    if (m_isAlert) {
        m_answer = -1;
        return QDialog::reject();
    }
    if (m_escapeButton < 0)
        return;
    m_answer = m_escapeButton;
    QDialog::reject();
}

} // namespace vestar
