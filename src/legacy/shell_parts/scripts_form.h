#pragma once

#include "platform/schema/table.h"
#include "platform/sql/sql.h"

#include <QLabel>

namespace vestar {

/// The stored scripts that the older forms list; `idskripte` is the `script_id` of the script that runs.
struct Skripta : Table {
    Skripta() : Table("skripta") {}
    Text opis{this, "opis", 60, {.caption = "Naziv Skripte"}};
    Text showprg{this, "showprg", 60, {.caption = "Lokacija"}};
    Text exeprg{this, "exeprg", 60, {.caption = "Prg"}};
    Text idskripte{this, "idskripte", 60, {.caption = "Idskripte", .indexed = true}};
    Text korisnik{this, "korisnik", 8, {.caption = "Korisnik"}};
    DateTime datum_upd{this, "datum_upd", {.caption = "Datum_upd"}};
    Text tip_upd{this, "tip_upd", 1, {.caption = "Tip_upd"}};
};
extern const Skripta skripta;

/// "Skripte": the scripts that `condition` picks, none by default; "Kreni >>" runs the chosen one.
void showScripts(const Sql& condition = Sql("0 = 1"));

/// One line of text along the bottom of its window, hidden until it has one.
class StatusBox : public QLabel {
public:
    explicit StatusBox(QWidget* window = nullptr);

    /// Shows the text, and places the box at the bottom of its window when it has one.
    void setMessage(const QString& text);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace vestar
