/*
 * Declares the tables, the view and the fixture with which tests edit one voyage. The columns
 * carry the captions and look-up rules, and the controls of the view are built from them. A test
 * works the controls through the editor screen, reads the current row through head() and checks
 * what reached the database through stored().
 */
#pragma once

// A small module on which the controls are tried: voyages, and the ports that they look up.

#include "controls/controls.h"
#include "framework/controller/form_controller.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar::voyages {

struct Ports : Table {
    Ports() : Table("ports") {}
    Text code{this, "code", 5, {.caption = "Šifra"}};
    Text name{this, "name", 30, {.caption = "Naziv"}};
};
extern const Ports ports;

struct Voyage : Table {
    Voyage() : Table("voyage") {}
    Text number{this, "number", 6, {.caption = "Broj", .required = true, .mustBeUnique = true}};
    // The value must be the code of a known port, unlike home, which looks up the same ports by
    // name and has no such rule.
    Text port{this, "port", 5, {.caption = "Luka", .lookup = {"PORTS", "code"}, .mustBeInLookup = true}};
    Text portname{this, "portname", 30, {.caption = "Naziv luke"}};
    Text home{this, "home", 30, {.caption = "Matična luka", .lookup = {"PORTS", "name"}}};
    Text homecode{this, "homecode", 5, {.caption = "Šifra matične luke"}};
    Text kind{this, "kind", 5, {.caption = "Vrsta", .lookup = {"PORTS", "code"}}};
    Logical urgent{this, "urgent", {.caption = "Hitno"}};
    Date departure{this, "departure", {.caption = "Polazak"}};
    Number mass{this, "mass", 9, 3, {.caption = "Masa"}};
    Memo remark{this, "remark", {.caption = "Napomena", .lookup = {"PORTS", "name"}}};
    // Holds the rows laid out by Stops.
    Memo stops{this, "stops"};
};
extern const Voyage voyage;

// A layout only: it describes rows that live inside a voyage, so there is no table to insert them
// into.
struct Stops : Layout {
    Stops() : Layout("stops") {}
    Text stop{this, "stop", 5, {.caption = "Luka", .lookup = {"PORTS", "code"}, .mustBeInLookup = true}};
    Text stopname{this, "stopname", 30, {.caption = "Naziv"}};
    Number days{this, "days", 3, 0, {.caption = "Dana"}};
    Logical loads{this, "loads", {.caption = "Utovar"}};
};
extern const Stops stops;

struct VoyageView : Container {
    VoyageView();

    // The controls refer to the columns of the global voyage and stops objects, so those must be
    // constructed before any view is.
    TextField number{voyage.number};
    TextField port{voyage.port, {.format = "!"}};
    TextField portName{voyage.portname, {.readOnly = true}};
    TextField home{voyage.home};
    TextField homeCode{voyage.homecode};
    TextField departure{voyage.departure};
    TextField mass{voyage.mass};
    ComboField kind{voyage.kind, {{"Domaća", "DO"}, {"Strana", "ST"}}};
    CheckField urgent{voyage.urgent};
    EditField remark{voyage.remark};
    TextField stop{stops.stop, {.format = "!"}};
    Grid route{stops, {.caption = "Plan puta", .rows = 3, .localNavigation = true}};
    Group cargo{"Teret", "cargo"};
    PageFrame frame;

    /// The notes that came up, as "kind sender".
    QStringList notes;
};

void install(Registry& registry);

/// An editor that is open on voyage "V1"; "V2" is stored too.
struct VoyageEditor : testing::Test {
    VoyageEditor();

    // The row as the form holds it, with edits that may not be saved yet.
    Cursor& head() const { return form->cursor(voyage); }
    Record stored() const;

    // The order of these members matters: the list opens in the office, the editor from the list,
    // and the view and its controller are found in the editor.
    Office office{{.module = install}};
    Screen list;
    Screen editor;
    VoyageView& view;
    FormController* form;
};

inline const QColor black(0, 0, 0), blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0);
inline const QString invalidNotice = "  Unešena vrijednost nije ispravna !!!  ";

} // namespace vestar::voyages
