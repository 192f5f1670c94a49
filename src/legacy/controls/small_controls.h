#pragma once

#include "controls/containers/container.h"
#include "controls/fields/text_field.h"
#include "legacy/controls/base_controls.h"
#include "platform/schema/table.h"

#include <QPointer>

class QListWidget;
class QMenu;

namespace vestar {

class Cursor;

/// Document templates, found by their code.
struct VTemplDoc : Table {
    VTemplDoc() : Table("vtempldoc") {}
    Text sifratdok{this, "sifratdok", 20, {.caption = "Šifra dokumenta", .indexed = true}};
    Memo tekst{this, "tekst", {.caption = "Tekst"}};
};
extern const VTemplDoc vtempldoc;

/// "Pregled dokumenta": a click opens the editor form on a text field of the current row; a confirmed right-click
/// first replaces the text with the template's, its `<<expressions>>` filled in.
class TemplateTextButton : public BaseButton {
public:
    /// `editor` is the name of a registered form, given the field's name as `field`.
    TemplateTextButton(Cursor& rows, QString field, QString templateCode, QString editor = "ed_tekst");

    /// Fills the field from the template when `force` and the template is found; then opens the editor.
    void generate(bool force);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Cursor& m_rows;
    QString m_field, m_code, m_editor;
};

/// "Opcije" with a menu of "prompt,id" entries separated by ";". The chosen entry's id goes to `onChosen`.
class OptionsButton : public BaseButton {
public:
    struct Entry {
        QString prompt, id;
    };
    /// Line breaks and tabs do not count.
    static QList<Entry> entries(const QString& menuItems);

    explicit OptionsButton(QString menuItems = {});
    void setMenuItems(const QString& menuItems) { m_items = menuItems; }
    /// A menu of the command bars that the using form keeps instead; while there is one, a click shows no menu.
    QPointer<QMenu> cbmenu;
    /// The form's own menu: "Center", "Font...", "Minimize" and "Exit".
    void additem();
    /// The id of the entry chosen last.
    QString chosen() const { return m_chosen; }
    std::function<void(const QString& id)> onChosen;
    /// The menu of the last click; null before it.
    QMenu* menu() const { return m_menu; }

private:
    void showMenu();

    QString m_items, m_chosen;
    QMenu* m_menu = nullptr;
};

/// "Otvori datoteku": opens the file in the program that its type belongs to.
class OpenFileButton : public BaseButton {
public:
    explicit OpenFileButton(QString path = {});
    void setPath(const QString& path) { m_path = path; }

private:
    QString m_path;
};

/// A list edited item by item and kept as text, each item followed by a carriage return. It never writes the text
/// back; the using form takes listValue() where it wants it.
class ListMemo : public Container {
public:
    ListMemo();

    /// Lines separated by carriage returns, runs of them and line feeds not counting.
    void setMemo(const QString& text);
    QString listValue() const { return m_value; }
    QListWidget& list() const { return *m_list; }

private:
    void listToMemo();

    QListWidget* m_list;
    TextField m_add{ColumnSpec{"addvalue", ColumnType::Text, 30}, {.caption = ""}};
    QString m_value;
};

/// A modal list of which several entries may be chosen; "Ok" and "Odustajem" both close it. The caller fills the
/// list and reads the choice.
class MultiSelectList : public BaseForm {
public:
    MultiSelectList();
    QListWidget& list() const { return *m_list; }

private:
    QListWidget* m_list;
};

} // namespace vestar
