#pragma once

#include "data/adapter/write_back.h"
#include "legacy/controls/base_controls.h"

#include <functional>

class QPlainTextEdit;
class QSpinBox;
class QTextEdit;

namespace vestar {

class DataCursor;
class EditField;
struct LegacyUser;

/// The code of the signed-in user, or, without one, the workstation's name and its network user.
QString stampUser(const LegacyUser* user);
/// Stamps the current row of a cursor that has a text column `korisnik`: `korisnik` gets the user, `datum_upd` the
/// time and `tip_upd` `kind`, or without one "U" while `korisnik` is still empty and "I" after.
void stampChange(Cursor& cursor, const LegacyUser* user, const QString& kind = {});

/// A cursor of a form and where its buffered rows go.
struct EditedTable {
    Cursor& cursor;
    /// Writes as its tableUpdate() does, and first puts each change into the table's archive "_" + table when the
    /// work area has one, in the same transaction. Null writes to `target` in the same way (see olderFormsTarget()).
    DataCursor* adapter = nullptr;
    WriteTarget target = {};

    /// The adapter's cursor, which a refill may have made anew, or else `cursor`.
    Cursor& rows() const;
    /// Every pending row, or none and throws Error.
    void writeAll() const;
};

/// "Unos - Izmjena": the modal form on one row that a table-bound form prepared. The using form lays the row's fields
/// out with setContent(), bound to the table's alias.
///
/// "Snimi" stamps the row and writes every pending row of the cursor. When the write fails the operator sees
/// " Podatak postoji promjena nije snimljena ! ", the rows are reverted and the form closes. "Odustajem" and Esc
/// revert and close.
class AddForm : public BaseForm {
public:
    AddForm(EditedTable table, const LegacyUser* user, const QString& caption = "Unos - Izmjena");

    bool releaseaftersave = true; ///< false keeps the form open after a save that succeeded

    /// Opens it and waits; true when the row was written.
    bool runEntry();
    /// "Snimi"; true when written.
    bool save();
    void izlaz();

    void reject() override;
    Cursor* findCursor(const QString& alias) const override;

protected:
    EditedTable m_table;

private:
    const LegacyUser* m_user;
    bool m_saved = false;
};

/// An AddForm on one long text, in a fixed-pitch font, which "Ispis" gives to the registered form
/// "reportformprompt" as `print_tekst`, with the report `dokput` + "tekst".
class TxtAddForm : public AddForm {
public:
    TxtAddForm(EditedTable table, const QString& field, const LegacyUser* user);

    QString dokput; ///< the folder of the document templates
    EditField& tekst() { return *m_text; }
    void printReport();

private:
    EditField* m_text;
};

/// An AddForm on one rich text with its formatting bar, maximised; the bar's width `rtfsirina` is the text's right
/// margin, in pixels.
class RtfAddForm : public AddForm {
public:
    RtfAddForm(EditedTable table, const QString& field, const LegacyUser* user);

    QTextEdit& tekst() { return *m_text; }
    QSpinBox& rtfsirina() { return *m_width; }

private:
    QTextEdit* m_text;
    QSpinBox* m_width;
    QString m_field;
};

/// "Snimi" and "Odustajem" of a form that edits in place. "Snimi" runs `beforsave`, stamps the current row and
/// writes every pending row of the cursor, then runs `aftersave`; when the write fails the operator sees
/// " Podatak postoji promjena nije snimljena ! " with the reason, and the rows are reverted. The form stays open.
/// "Odustajem" runs `odustajem`.
class SaveBar : public Container {
public:
    SaveBar(EditedTable table, const LegacyUser* user, const QString& name = "snimi_odu");

    std::function<void()> beforsave, aftersave;
    /// What "Snimi" and "Odustajem" do; by default save() and nothing.
    std::function<void()> onSave, odustajem;

    /// True when written.
    bool save();
    Button& snimi() { return *m_save; }
    Button& cancel() { return *m_cancel; }

private:
    EditedTable m_table;
    const LegacyUser* m_user;
    Button* m_save;
    Button* m_cancel;
};

/// "Pregled datoteke ": a text file, read-only and maximised, which "Ispis" prints on a printer that the operator
/// chooses. A missing file shows nothing.
class TxtView : public BaseForm {
public:
    explicit TxtView(const QString& ctxtfile);

    QPlainTextEdit& editBox() { return *m_box; }
    void printText();

private:
    QPlainTextEdit* m_box;
};

/// The first control in the container's tab order that takes the focus; null when none does.
QWidget* getfrsttabindex(QWidget& container);

} // namespace vestar
