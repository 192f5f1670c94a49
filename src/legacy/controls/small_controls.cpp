#include "legacy/controls/small_controls.h"

#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/look/icons.h"
#include "framework/messages/messages.h"
#include "legacy/shell_parts/host_forms.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/sql/select.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontDialog>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace vestar {

const VTemplDoc vtempldoc;

TemplateTextButton::TemplateTextButton(Cursor& rows, QString field, QString templateCode, QString editor)
    : BaseButton("tekst", {}), m_rows(rows), m_field(std::move(field)), m_code(std::move(templateCode)),
      m_editor(editor.isEmpty() ? "ed_tekst" : std::move(editor)) {
    setIcon(vestar::icon("document"));
    setToolTip("Pregled dokumenta");
    onClick = [this] { generate(false); };
}

void TemplateTextButton::generate(bool force) {
    if (force) {
        const QList<Record> found =
            select(vtempldoc).where(equals(upper(vtempldoc.sifratdok), m_code.trimmed().toUpper())).limit(1).rows(db());
        if (found.isEmpty())
            tell(" Dokument " + m_code + " ne postoji ! ", Question::Icon::Information, " Poruka ");
        else if (m_rows.hasRow())
            m_rows.set(m_field, mergeText(found.front()[vtempldoc.tekst], Scope()));
    }
    runHostForm(m_editor, {{"field", m_field}});
}

void TemplateTextButton::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (dialog(" Sigurni ste da želite postoječi dokument zamjeniti novim ?", "Poruka", {"Ne", "Da"}) == 2)
        generate(true);
}

QList<OptionsButton::Entry> OptionsButton::entries(const QString& menuItems) {
    QString text = menuItems;
    text.remove('\r').remove('\n').remove('\t');
    QList<Entry> found;
    for (const QString& item : text.split(';', Qt::SkipEmptyParts)) {
        const qsizetype comma = item.indexOf(',');
        found.append({comma < 0 ? item : item.left(comma), comma < 0 ? QString() : item.mid(comma + 1).trimmed()});
    }
    return found;
}

OptionsButton::OptionsButton(QString menuItems) : BaseButton("opcije", "Opcije"), m_items(std::move(menuItems)) {
    setIcon(vestar::icon("list"));
    onClick = [this] { showMenu(); };
}

void OptionsButton::showMenu() {
    if (m_items.isEmpty() || cbmenu)
        return;
    delete m_menu;
    m_menu = new QMenu(this);
    for (const Entry& entry : entries(m_items)) {
        if (entry.prompt.isEmpty())
            notify("Parametar izbor caption nije definiram ");
        if (entry.id.isEmpty())
            notify("Parametar izbor item nije definiram ");
        QAction* action = m_menu->addAction(entry.prompt);
        QObject::connect(action, &QAction::triggered, this, [this, id = entry.id] {
            m_chosen = id;
            if (onChosen)
                onChosen(id);
        });
    }
    m_menu->popup(QCursor::pos());
}

void OptionsButton::additem() {
    QWidget* form = window();
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->addAction("&Center", form, [form] {
        QRect frame = form->frameGeometry();
        frame.moveCenter(form->screen()->availableGeometry().center());
        form->move(frame.topLeft());
    });
    m_menu->addAction("&Font...", form, [form] {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, form->font(), form);
        if (chosen)
            form->setFont(font);
    });
    m_menu->addAction("&Minimize", form, [form] { form->showMinimized(); });
    m_menu->addSeparator();
    m_menu->addAction("E&xit", form, [form] { form->close(); });
    m_menu->popup(QCursor::pos());
}

OpenFileButton::OpenFileButton(QString path) : BaseButton("shellexec", {}), m_path(std::move(path)) {
    setIcon(vestar::icon("open"));
    setToolTip("Otvori datoteku");
    onClick = [this] { prompts().openUrl(QUrl::fromLocalFile(m_path.trimmed())); };
}

ListMemo::ListMemo() : Container("listmemo"), m_list(new QListWidget) {
    m_list->setObjectName("list");
    auto* add = new BaseButton("cmdadd", "Dodaj", [this] {
        const QString item = m_add.value().text().trimmed();
        if (!item.isEmpty()) {
            m_list->addItem(item);
            m_list->setCurrentRow(m_list->count() - 1);
            m_add.assign(QString());
            m_add.setFocus();
            listToMemo();
        }
        m_list->update();
    });
    auto* remove = new BaseButton("cmddel", "Briši", [this] {
        if (m_list->currentItem()) {
            delete m_list->currentItem();
            listToMemo();
        }
    });
    auto* removeAll = new BaseButton("cmddelall", "Briši sve", [this] {
        while (m_list->count())
            delete m_list->item(m_list->count() - 1);
        listToMemo();
    });
    setContent(Column{Row{m_add, add}, m_list, Row{remove, removeAll}});
}

void ListMemo::setMemo(const QString& text) {
    m_list->clear();
    QString lines = text;
    lines.remove('\n');
    for (const QString& line : lines.split('\r', Qt::SkipEmptyParts))
        m_list->addItem(line);
    listToMemo();
}

void ListMemo::listToMemo() {
    m_value.clear();
    for (int row = 0; row < m_list->count(); ++row)
        if (const QString item = m_list->item(row)->text().trimmed(); !item.isEmpty())
            m_value += item + '\r';
}

MultiSelectList::MultiSelectList() : BaseForm(QString()), m_list(new QListWidget) {
    m_list->setObjectName("listboxitem");
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* holder = new Container("Bskcontainer1");
    holder->setContent(m_list);
    setContent(holder);
    addAcceptButton("Ok", "cmdOk");
    addCancelButton("Odustajem", "cmdOdust");
}

} // namespace vestar
