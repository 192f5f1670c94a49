/*
 * Lists stored scripts in a dialog that can run the chosen one, and implements a label for
 * messages along the bottom edge of a window. The query result becomes a cursor in the dialog's
 * session, the grid shows that cursor, and the button reads its current row.
 */
#include "legacy/shell_parts/scripts_form.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/procedures/scripts.h"
#include "legacy/controls/base_controls.h"
#include "legacy/grids/init_string.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"

namespace vestar {

const Skripta skripta;

void showScripts(const Sql& condition) {
    BaseForm dialog("Skripte");
    // The cursor is held by the dialog's session and only referred to here. Its name "cskripta" is
    // the prefix of each field in the grid's column string, so the two must change together.
    Cursor& list =
        dialog.session().put(select(skripta).where(condition).orderBy(skripta.opis).run(db()).toCursor("cskripta"));
    RuntimeGrid grid({.name = "sgrid1"});
    dialog.setContent(grid);
    grid.build(list, "cskripta.opis#Naziv Skripte#309;cskripta.showprg#Lokacija#92;cskripta.exeprg#Prg#53;"
                     "cskripta.idskripte#Idskripte#44;cskripta.korisnik#Korisnik#53;cskripta.datum_upd#Datum_upd#144;"
                     "cskripta.tip_upd#Tip_upd#74;cskripta.uq_id#Skriptaid#74");
    dialog.addButton("kreni", "Kreni >>", [&] {
        // The id is trimmed and put in capitals before the lookup; without a current row it is
        // empty.
        const QString id = list.hasRow() ? list.value("idskripte").text().trimmed().toUpper() : QString();
        try {
            // The script gets the dialog's session, the one that holds the cursor. An Error is
            // reported here and does not leave the button's handler.
            runScript(id, {}, &dialog.session());
        } catch (const Error& error) {
            tell(QString::fromUtf8(error.what()), Question::Icon::Warning, "Pazite");
        }
    });
    dialog.addCancelButton("Odustajem", "odustajem");
    dialog.run();
}

StatusBox::StatusBox(QWidget* window) : QLabel(window) {
    setObjectName("statusbox");
    setFrameShape(Box);
    setLineWidth(1);
    hide();
}

void StatusBox::setMessage(const QString& text) {
    setText(text);
    if (QWidget* window = parentWidget()) {
        // The text is set first because the height comes from sizeHint(), which depends on it. The
        // place follows the window's size at the time of the call: in a window 600 high the box
        // starts at 570.
        setGeometry(2, window->height() - 30, window->width() - 2, sizeHint().height());
        // Siblings created later would otherwise cover the box.
        raise();
    }
    show();
    m_message = text;
}

} // namespace vestar
