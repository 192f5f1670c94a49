#include "legacy/forms/entry_forms.h"

#include "controls/fields/edit_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/maintenance/change_archive.h"
#include "framework/messages/messages.h"
#include "legacy/shell_parts/host_forms.h"
#include "legacy/users/sign_in.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/report/paper/printers.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace vestar {

QString stampUser(const LegacyUser* user) {
    if (user && !user->ckorisnik.trimmed().isEmpty())
        return user->ckorisnik.trimmed();
    return workstationStamp();
}

void stampChange(Cursor& cursor, const LegacyUser* user, const QString& kind) {
    if (!cursor.hasRow() || !cursor.has("korisnik") || cursor.column("korisnik").type != ColumnType::Text)
        return;
    const QString type = !kind.isEmpty() ? kind : cursor.value("korisnik").text().trimmed().isEmpty() ? "U" : "I";
    if (cursor.has("tip_upd"))
        cursor.set("tip_upd", type);
    if (cursor.has("datum_upd"))
        cursor.set("datum_upd", now());
    cursor.set("korisnik", stampUser(user));
}

Cursor& EditedTable::rows() const {
    return adapter ? adapter->cursor() : cursor;
}

void EditedTable::writeAll() const {
    if (!adapter) {
        WriteBatch batch(db());
        for (const PendingChange& change : changesInWriteOrder(cursor))
            batch.write(cursor, olderFormsTarget(target, change.state), change);
        batch.commit();
        return;
    }
    Transaction transaction(db());
    const QString archive = u'_' + adapter->updateTable.section(u'!', -1).trimmed();
    if (!adapter->updateTable.isEmpty() && db().hasTable(archive))
        for (const PendingChange& change : rows().pendingChanges())
            adapter->sendToArh(change, archive);
    adapter->tableUpdate();
    transaction.commit();
}

AddForm::AddForm(EditedTable table, const LegacyUser* user, const QString& caption)
    : BaseForm(caption), m_table(table), m_user(user) {
    addAcceptButton("Snimi", "snimi");
    addCancelButton("Odustajem", "odustajem");
    onAccept = [this] {
        save();
        return false;
    };
}

bool AddForm::runEntry() {
    m_saved = false;
    refreshNode();
    run();
    return m_saved;
}

bool AddForm::save() {
    stampChange(m_table.rows(), m_user);
    try {
        m_table.writeAll();
    } catch (const Error&) {
        dialog(" Podatak postoji promjena nije snimljena ! ", "Pazite", {" Ok "});
        m_table.rows().revertAll();
        m_saved = false;
        QDialog::reject();
        return false;
    }
    m_saved = true;
    if (releaseaftersave)
        QDialog::accept();
    return true;
}

void AddForm::izlaz() {
    m_table.rows().revertAll();
    QDialog::reject();
}

void AddForm::reject() {
    izlaz();
}

Cursor* AddForm::findCursor(const QString& alias) const {
    if (alias.compare(m_table.rows().alias(), Qt::CaseInsensitive) == 0)
        return &m_table.rows();
    return DialogForm::findCursor(alias);
}

TxtAddForm::TxtAddForm(EditedTable table, const QString& field, const LegacyUser* user)
    : AddForm(table, user), m_text(new EditField(FieldSource(table.rows().alias(), field))) {
    m_text->setObjectName("TEKST");
    m_text->setFont(QFont("Courier New", 10));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    setContent(m_text);
    addButton("print_report", "Ispis", [this] { printReport(); });
}

void TxtAddForm::printReport() {
    procDataEntry();
    const QString report = dokput + "tekst";
    runHostForm("reportformprompt", {{"report", report}, {"print_tekst", m_text->toPlainText()}});
}

RtfAddForm::RtfAddForm(EditedTable table, const QString& field, const LegacyUser* user)
    : AddForm(table, user), m_text(new QTextEdit), m_width(new QSpinBox), m_field(field) {
    m_text->setObjectName("tekst");
    m_width->setObjectName("rtfsirina");
    m_width->setRange(100, 4000);
    m_width->setValue(600);
    m_width->setSuffix(" px");
    const auto margin = [this](int width) {
        m_text->setLineWrapMode(QTextEdit::FixedPixelWidth);
        m_text->setLineWrapColumnOrWidth(width);
    };
    margin(m_width->value());
    QObject::connect(m_width, &QSpinBox::valueChanged, m_text, margin);

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The bar shows the style of the text at the cursor, and a click gives that style to what is typed or chosen.
    const struct {
        const char* name;
        const char* caption;
        std::function<void(bool)> apply;
        bool (*shown)(const QTextCharFormat& format);
        void (*styleCaption)(QFont& font);
    } styles[] = {
        {"bold", "B", [this](bool on) { m_text->setFontWeight(on ? QFont::Bold : QFont::Normal); },
         [](const QTextCharFormat& format) { return format.fontWeight() >= QFont::Bold; },
         [](QFont& font) { font.setBold(true); }},
        {"italic", "I", [this](bool on) { m_text->setFontItalic(on); },
         [](const QTextCharFormat& format) { return format.fontItalic(); }, [](QFont& font) { font.setItalic(true); }},
        {"underline", "U", [this](bool on) { m_text->setFontUnderline(on); },
         [](const QTextCharFormat& format) { return format.fontUnderline(); },
         [](QFont& font) { font.setUnderline(true); }},
    };
    for (const auto& style : styles) {
        auto* button = new QToolButton;
        button->setObjectName(style.name);
        button->setText(style.caption);
        QFont font = button->font();
        style.styleCaption(font);
        button->setFont(font);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, m_text, style.apply);
        QObject::connect(
            m_text, &QTextEdit::currentCharFormatChanged, button,
            [button, shown = style.shown](const QTextCharFormat& format) { button->setChecked(shown(format)); });
        row->addWidget(button);
    }
    row->addWidget(new QLabel("Širina"));
    row->addWidget(m_width);
    row->addStretch();

    if (table.rows().hasRow())
        m_text->setHtml(table.rows().value(field).text());
    setContent(Column{bar, m_text});
    onAccept = [this] {
        if (m_table.rows().hasRow())
            m_table.rows().set(m_field, m_text->toHtml());
        save();
        return false;
    };
    setWindowState(windowState() | Qt::WindowMaximized);
}

SaveBar::SaveBar(EditedTable table, const LegacyUser* user, const QString& name)
    : Container(name), m_table(table), m_user(user), m_save(new BaseButton("snimi", "Snimi")),
      m_cancel(new BaseButton("odustajem", "Odustajem")) {
    m_save->onClick = [this] { onSave ? onSave() : void(save()); };
    m_cancel->onClick = [this] {
        if (odustajem)
            odustajem();
    };
    m_save->setKey(Qt::CTRL | Qt::Key_Return);
    m_cancel->setKey(QKeyCombination(Qt::Key_Escape));
    setContent(Row{Stretch{}, m_save, m_cancel});
}

bool SaveBar::save() {
    procDataEntry();
    if (beforsave)
        beforsave();
    stampChange(m_table.rows(), m_user);
    try {
        m_table.writeAll();
    } catch (const Error& error) {
        dialog(" Podatak postoji promjena nije snimljena ! \n" + error.message(), "Pazite", {" Ok "});
        m_table.rows().revertAll();
        return false;
    }
    if (aftersave)
        aftersave();
    return true;
}

TxtView::TxtView(const QString& ctxtfile) : BaseForm("Pregled datoteke "), m_box(new QPlainTextEdit) {
    m_box->setObjectName("editBox");
    m_box->setFont(QFont("Courier New", 8));
    m_box->setReadOnly(true);
    m_box->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (QFile file(ctxtfile); file.open(QIODevice::ReadOnly))
        m_box->setPlainText(QString::fromUtf8(file.readAll()));
    setContent(m_box);
    addButton("Bskcommandbutton1", "Ispis", [this] { printText(); });
    addButton("Bskcommandbutton2", "Izlaz", [this] { QDialog::reject(); });
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TxtView::printText() {
    QTextDocument text(m_box->toPlainText());
    text.setDefaultFont(m_box->font());
    printAsking(text, printers().currentName(), this);
}

QWidget* getfrsttabindex(QWidget& container) {
    for (QWidget* widget = container.nextInFocusChain(); widget && widget != &container;
         widget = widget->nextInFocusChain()) {
        if (!container.isAncestorOf(widget))
            continue;
        if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled() && widget->isVisibleTo(&container))
            return widget;
    }
    return nullptr;
}

} // namespace vestar
