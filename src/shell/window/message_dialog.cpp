#include "shell/window/message_dialog.h"

#include "framework/look/icons.h"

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

QLabel* makeText(QString text) {
    auto* label = new QLabel(text.replace("\r\n", "\n").replace('\r', '\n').trimmed());
    label->setObjectName("poruka");
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int natural = label->sizeHint().width();
    label->setWordWrap(natural > 560);
    label->setMinimumWidth(std::clamp(natural, 260, 560));
    return label;
}

} // namespace

MessageDialog::MessageDialog(const Question& question, QWidget* parent)
    : QDialog(parent), m_escapeButton(question.buttons.size() == 1 ? 0 : -1),
      m_isWait(question.buttons.isEmpty() && question.timeout.count() > 0) {
    setWindowTitle(question.title.isEmpty() ? "Vestar" : question.title);

    auto* message = new QHBoxLayout;
    message->setSpacing(16);
    if (question.icon != Question::Icon::None) {
        auto* picture = new QLabel;
        picture->setObjectName("slika");
        picture->setPixmap(pictureOf(question.icon).pixmap(32));
        message->addWidget(picture, 0, Qt::AlignTop);
    }
    message->addWidget(makeText(question.text), 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(20);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(message);
    column->addLayout(makeButtons(question));

    setWindowFlag(Qt::WindowCloseButtonHint, m_escapeButton >= 0);
    if (question.timeout.count() > 0)
        QTimer::singleShot(question.timeout, this, &QDialog::accept);
}

QLayout* MessageDialog::makeButtons(const Question& question) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    QString accessKeys;
    // Without a default button the dialog itself holds the focus, so that a stray Enter answers nothing.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    for (int index = 0; index < question.buttons.size(); ++index) {
        auto* button = new QPushButton(withAccessKey(question.buttons[index], accessKeys), this);
        button->setMinimumWidth(84);
        button->setAutoDefault(question.defaultButton >= 0);
        connect(button, &QPushButton::clicked, this, [this, index] {
            m_answer = index;
            accept();
        });
        row->addWidget(button);
        if (question.buttons[index].trimmed() == "Odustani")
            m_escapeButton = index;
        if (index == question.defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    return row;
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (m_isWait)
        return accept();
    QDialog::keyPressEvent(event);
}

void MessageDialog::reject() {
    if (m_escapeButton < 0)
        return;
    m_answer = m_escapeButton;
    QDialog::reject();
}

} // namespace vestar
