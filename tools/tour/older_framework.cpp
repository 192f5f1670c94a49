/*
 * Shows the older forms, grids, toolbars and dialogs over a few sample rows and hands each state
 * to visit under its own name. The screen structs own a session, its cursors and the controls on
 * them, and a test builds one, sizes it, shows it and visits it. Countries and UsersAndGroups
 * instead read database tables through adapters that several tests share. A dialog is driven by a
 * handler registered with office.onDialog before the call that opens it, usually made inside
 * withDialogs. The handler also has to close the dialog, or the opening call would not come back.
 */
#include "tour.h"

#include "app/printing/older_print_manager.h"
#include "app/printing/tables.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "framework/messages/messages.h"
#include "legacy/controls/check_combo.h"
#include "legacy/data/data_file_buttons.h"
#include "legacy/dialogs/find_dialogs.h"
#include "legacy/dialogs/report_builder.h"
#include "legacy/folders/folder_tree.h"
#include "legacy/forms/data_browser.h"
#include "legacy/forms/document_form.h"
#include "legacy/forms/document_form_set.h"
#include "legacy/forms/older_document_form.h"
#include "legacy/forms/paged_table_form.h"
#include "legacy/forms/table_form.h"
#include "legacy/forms/table_form_set.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/browser_grid.h"
#include "legacy/grids/grid_sort.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/search_cell.h"
#include "legacy/grids/totals_footer.h"
#include "legacy/lookups/lookup_form_box.h"
#include "legacy/lookups/order_mark_box.h"
#include "legacy/lookups/seek_box.h"
#include "legacy/shell_parts/main_form.h"
#include "legacy/users/sign_in.h"
#include "legacy/users/tables.h"
#include "master/code_lists/tables.h"
#include "platform/cursor/data_session.h"
#include "platform/sql/ddl.h"
#include "platform/sql/select.h"
#include "shell/window/desktop_prompts.h"
#include "support/test_printers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>

namespace vestar {
namespace {

/// Items of a receipt in a grid built from a column init string, with their totals below, beside a folder tree.
struct OlderFrameworkScreen : Container {
    // Stands first because members are built in order and destroyed in reverse: the cursors are
    // references obtained from it, and the grid, footer and tree work on those cursors.
    DataSession session;
    Cursor& items = session.create("stavke", {{"naziv", ColumnType::Text, 30},
                                              {"kolicina", ColumnType::Number, 12, 3},
                                              {"iznos", ColumnType::Number, 14, 2},
                                              {"pregledano", ColumnType::Logical}});
    Cursor& folders = session.create(vfolder);
    RuntimeGrid grid{{.name = "stavke"}};
    // The footer and the tree are pointers because they can only be made in the constructor body,
    // once the rows are in and, for the footer, the grid is built.
    std::unique_ptr<TotalsFooter> footer;
    std::unique_ptr<FolderTree> tree;

    OlderFrameworkScreen() : Container("host") {
        // Only the first row names std::tuple. The list's element type is deduced from it and the
        // other rows are converted to that type, so quantity and amount are int in every row. A
        // row is marked pregledano when its quantity is above 2, which holds for Avokado (3) and
        // Dinje (4).
        for (const auto& [name, quantity, amount] :
             {std::tuple{"Ananas", 2, 10}, {"Banane", 1, 100}, {"Avokado", 3, 7}, {"Dinje", 4, 2}})
            items.append({{"naziv", name},
                          {"kolicina", Decimal(quantity)},
                          {"iznos", Decimal(amount)},
                          {"pregledano", quantity > 2}});
        items.first();
        // Each row points to its parent by key, and an empty parent makes a root. Ured (A)
        // therefore holds Ugovori (B) and Arhiva (D), and 2026 (C) lies under Ugovori. Parents are
        // listed ahead of their children.
        for (const auto& [key, parent, text] :
             {std::tuple{"A", "", "Ured"}, {"B", "A", "Ugovori"}, {"C", "B", "2026"}, {"D", "A", "Arhiva"}})
            folders.append({{"treekey", key}, {"treeparent", parent}, {"treetext", text}});
        // The empty WriteTarget names no table, unlike the one given to the import button in
        // OlderDataFilesScreen.
        tree = std::make_unique<FolderTree>(folders, WriteTarget{}, "ANA");
        // Columns are separated by semicolons and their parts by #: the field, the heading and an
        // optional number. Only the first field carries the cursor's alias, so kolicina is also
        // read from stavke.
        grid.build(items, "stavke.naziv#Naziv#200;kolicina#Količina;iznos#Iznos;pregledano#Pregledano");
        // The sums are 2 + 1 + 3 + 4 = 10 for kolicina and 10 + 100 + 7 + 2 = 119 for iznos. The
        // label is an expression, not plain text, so UKUPNO needs its own inner quotes.
        footer = std::make_unique<TotalsFooter>(grid, FooterOptions{.sumColumns = {"kolicina", "iznos"},
                                                                    .labelColumn = "naziv",
                                                                    .labelExpression = "\"UKUPNO\""});
        setContent(Row{*tree, Column{grid, *footer}});
    }
    // Resolves an alias such as stavke in this screen's own session, where the constructor created
    // the cursors.
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

/// The items with the buttons that export them and import a file into them.
struct OlderDataFilesScreen : Container {
    DataSession session;
    Cursor& items = session.create("stavke", {{"naziv", ColumnType::Text, 30}, {"iznos", ColumnType::Number, 14, 2}});
    RuntimeGrid grid{{.name = "stavke"}};
    ExportButton exporter{&items};
    ImportFileChooser file;
    // Holds on to the file chooser and the cursor and reads the cursor's columns at once, so both
    // must be declared above it.
    ImportButton importer{file, items, WriteTarget{.table = "stavke", .columns = items.columns()}};

    OlderDataFilesScreen() : Container("host") {
        for (const auto& [name, amount] : {std::pair{"Ananas", 10}, {"Banane", 100}})
            items.append({{"naziv", name}, {"iznos", Decimal(amount)}});
        items.first();
        grid.build(items, "stavke.naziv#Naziv#200;iznos#Iznos");
        setContent(Column{grid, Row{exporter, file, importer}});
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

/// The items between the data toolbar above and their record toolbar below.
struct OlderToolbarsScreen : Container {
    DataSession session;
    Cursor& items = session.create("stavke", {{"naziv", ColumnType::Text, 30}, {"iznos", ColumnType::Number, 14, 2}});
    LegacyUser user{.ckorisnik = "ANA"};
    DataToolbar data;
    RuntimeGrid grid{{.name = "stavke"}};
    // Takes the cursor and the address of user, so both have to be declared earlier and outlive
    // it. The data toolbar above is given no cursor at all.
    RecordToolbar record{"rtool", items, WriteTarget{.table = "stavke", .columns = items.columns()}, &user};

    OlderToolbarsScreen() : Container("host") {
        for (const auto& [name, amount] : {std::pair{"Ananas", 10}, {"Banane", 100}})
            items.append({{"naziv", name}, {"iznos", Decimal(amount)}});
        items.first();
        grid.build(items, "stavke.naziv#Naziv#200;iznos#Iznos");
        setContent(Column{data, grid, record});
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

/// A country sought by its code, its name copied beside it, and one that is not there; regions ticked in a list.
struct OlderSeekScreen : Container {
    DataSession session;
    Cursor& regions = session.create("regije", {{"zValue", ColumnType::Text, 20}});
    // The transform upper-cases the value, so the hr set in OlderSeekBox is sought as HR in isoa2.
    // The row's naziv then goes to the control called txtnaziv, reached through the parent. The
    // text field below must keep that name and stay in the same form.
    SeekBox country{ColumnSpec{"drzava", ColumnType::Text, 2},
                    {.table = "drzave",
                     .condition = "this.value = isoa2",
                     .storedValues = "naziv=this.parent.txtnaziv",
                     .transform = "UPPER(this.value)"},
                    {.caption = "Država", .name = "txtdrzava"}};
    TextField name{ColumnSpec{"naziv", ColumnType::Text, 40}, {.caption = "Naziv", .name = "txtnaziv"}};
    // Has no storedValues, so it fills no other control. With alertMessage off, a code that is not
    // found raises no message, which matters because the test registers no dialog handler.
    SeekBox missing{ColumnSpec{"drzava2", ColumnType::Text, 2},
                    {.table = "drzave", .condition = "this.value = isoa2", .alertMessage = false},
                    {.caption = "Druga država", .name = "txtdrzava2"}};
    // Its choices are the zValue rows of regions, and its value joins the ticked ones with a bar,
    // as in Dalmacija|Istra.
    CheckCombo region{ColumnSpec{"regija", ColumnType::Text, 60}, &regions, {.caption = "Regije", .name = "cmbregije"}};

    OlderSeekScreen() : Container("host") {
        for (const char* each : {"Dalmacija", "Istra", "Slavonija"})
            regions.append({{"zValue", each}});
        setContent(Form{country, name, missing, region});
    }
};

/// Partners in a grid whose menu finds, filters and sorts them.
struct OlderSearchScreen : Container {
    DataSession session;
    Cursor& partners = session.create("partneri", {{"naziv", ColumnType::Text, 30},
                                                   {"grad", ColumnType::Text, 20},
                                                   {"limit", ColumnType::Number, 12, 2},
                                                   {"otvoren", ColumnType::Date}});
    RuntimeGrid grid{{.name = "partneri"}};
    // Works on the grid above, so it must be declared after it.
    GridSort sorter{grid};

    OlderSearchScreen() : Container("host") {
        for (const auto& [name, town, limit, opened] : {std::tuple{"Zvijezda", "Zagreb", 5000, QDate(2020, 3, 1)},
                                                        {"Abeceda", "Osijek", 100, QDate(2024, 6, 15)},
                                                        {"O'Hara d.o.o.", "Split", 2500, QDate(2026, 1, 31)}})
            partners.append({{"naziv", name}, {"grad", town}, {"limit", Decimal(limit)}, {"otvoren", opened}});
        partners.first();
        grid.build(partners, "partneri.naziv#Naziv#200;grad#Grad;limit#Limit;otvoren#Otvoren");
        offerFindAndFilter(grid);
        setContent(grid);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

/// The countries' entry form: code and name.
struct CountryEntry : AddForm {
    TextField code{FieldSource("drzave", drzave.isoa2)};
    TextField name{FieldSource("drzave", drzave.naziv)};
    // The content is set in the body because code and name are constructed only after the AddForm
    // base.
    CountryEntry(EditedTable table, const LegacyUser* user) : AddForm(table, user) { setContent(Form{code, name}); }
};

/// The countries as a table-bound form's adapter.
struct Countries {
    DataSession session;
    DataCursor adapter{session, "drzave"};
    Countries() {
        // uq_id is selected although no column string shows it, because keyField names it as the
        // key of a row to be updated. The query, the table and the key are all set before initCa.
        adapter.sqlParser("SELECT isoa2, isoa3, naziv, uq_id FROM drzave ORDER BY naziv");
        adapter.updateTable = "drzave";
        adapter.keyField = "uq_id";
        adapter.initCa();
    }
};

/// The older forms' users above, and the groups of the current one below, on either generation of the form.
template <class Generation>
struct UserGroupsForm : Generation {
    TextField code{FieldSource("ktvuser", ktvuser.korisnik)};
    TextField firstName{FieldSource("ktvuser", ktvuser.ime)};
    TextField lastName{FieldSource("ktvuser", ktvuser.prezime)};
    TextField group{FieldSource("grupuser", grupuser.sifkornivo)};

    // The members are built after the base, so the pages made from them are set in the body. The
    // this-> is required: the base depends on the template parameter, and its members are not
    // found by their bare names.
    UserGroupsForm(DataCursor& users, DataCursor& groups, const LegacyUser* user) : Generation(users, groups, user) {
        this->setWindowTitle("Korisnici i grupe");
        this->calctotal = false;
        this->setHeaderColumns("ktvuser.korisnik#Šifra;ime#Ime#150;prezime#Prezime#150");
        this->setItemColumns("grupuser.sifkornivo#Grupa#150");
        this->setHeaderPage(Form{code, firstName, lastName});
        this->setItemPanel(Form{group});
    }
    /// On the screen with the first user's groups.
    void open(int height = 600) {
        this->resize(700, height);
        this->show();
        // Reads the items of the header row that is current. Users are ordered by korisnik, so the
        // first is ANA and the groups shown are CARINA and RACUNI, without IVO's SKLADISTE.
        this->refresh_stavke();
    }
};

/// Two users with their groups, the adapters reading them.
struct UsersAndGroups {
    UsersAndGroups() {
        // The element type is spelled out because the two tables are objects of different types,
        // from which no common pointer type would be deduced. Tables and rows come before the
        // adapters' queries, which read them.
        for (const Table* table : std::initializer_list<const Table*>{&ktvuser, &grupuser})
            db().execute(createTableStatement(db().dialect(), table->layoutName(), table->columnSpecs(), true));
        for (const auto& [code, first, last] : {std::tuple{"ANA", "Ana", "Horvat"}, {"IVO", "Ivo", "Kovač"}})
            insertRow(db(), ktvuser, {{ktvuser.korisnik, code}, {ktvuser.ime, first}, {ktvuser.prezime, last}});
        for (const auto& [code, group] : {std::pair{"ANA", "CARINA"}, {"ANA", "RACUNI"}, {"IVO", "SKLADISTE"}})
            insertRow(db(), grupuser, {{grupuser.sifkorisnika, code}, {grupuser.sifkornivo, group}});
        users.sqlParser("SELECT uq_id, korisnik, ime, prezime FROM ktvuser ORDER BY korisnik");
        users.updateTable = "ktvuser";
        users.keyField = "uq_id";
        users.initCa();
        // The ?ktvuser.korisnik parameter is taken from the current row of the users cursor, so
        // users is initialised first, and the groups have to be read again when that row changes.
        groups.sqlParser("SELECT * FROM grupuser WHERE sifkorisnika = ?ktvuser.korisnik ORDER BY sifkornivo");
        groups.updateTable = "grupuser";
        groups.keyField = "uq_id";
        groups.initCa();
    }
    // Declared below the constructor but built before its body runs, and ahead of the two adapters
    // that are given it.
    DataSession session;
    DataCursor users{session, "ktvuser"}, groups{session, "grupuser"};
    LegacyUser user{.ckorisnik = "ANA"};
};

} // namespace

TEST_F(Tour, OlderSearchDialogs) {
    checksCommandKeys = false;
    OlderSearchScreen host;
    host.resize(700, 300);
    host.show();
    // Column 0 is naziv. The rows were appended as Zvijezda, Abeceda and O'Hara, so they are not
    // in order by name before this call.
    host.sorter.sort(0);
    host.grid.moveToCell(0, 1);
    visit(Screen(&host), "stariji-obrasci-trazenje");

    // Adds one condition, grad = Zagreb, and leaves a second one half entered for the visit. The
    // typed 01012020 stands for 1 January 2020. The value is emptied again before cmdFilter, so
    // the town is the only condition that was added, and of the three partners only Zvijezda meets
    // it.
    office.onDialog([this](Screen form) {
        form.choose("lstField", "grad").choose("cmbOperator", "=").type("txtValue", "Zagreb").press("cmdAdd");
        form.choose("lstField", "otvoren").choose("cmbOperator", "Between");
        visit(form.type("txtValue", "01012020"), "stariji-obrasci-filter");
        form.type("txtValue", "").press("cmdFilter");
    });
    withDialogs([&] { filterRows(host.partners); });
    office.onDialog([this](Screen form) {
        visit(form, "stariji-obrasci-nadi");
        form.key("Escape");
    });
    // Opens on the same cursor that filterRows has just worked on, so the order of these dialogs
    // matters.
    withDialogs([&] { findRow(host.partners); });
    office.onDialog([this](Screen form) {
        visit(form, "stariji-obrasci-trazi-u-tablici");
        form.press("Odustajem");
    });
    // Takes the grid, where the two calls above take the cursor.
    withDialogs([&] { findInGrid(host.grid); });
}

TEST_F(Tour, OlderDocumentForm) {
    checksCommandKeys = false;
    UsersAndGroups data;
    UserGroupsForm<DocumentForm> form(data.users, data.groups, &data.user);
    form.open();
    visit(Screen(&form), "stariji-obrasci-dokument");
    // The panels have to be named because their buttons share captions: Odustajem is pressed in
    // unos_stavke for the item and in Page2 for the header. Each entry is given up before the next
    // step, so the sample rows stay as they were.
    Screen(&form).within("tool_stav").press("add");
    visit(Screen(&form), "stariji-obrasci-dokument-stavka");
    Screen(&form).within("unos_stavke").press("Odustajem");
    Screen(&form).within("tool_zag").press("edit");
    visit(Screen(&form), "stariji-obrasci-dokument-zaglavlje");
    Screen(&form).within("Page2").press("Odustajem");

    // Lives to the end of the test and so covers the printer choice opened by the right click.
    TestPrinters workstation;
    office.onDialog([this](Screen choice) {
        visit(choice, "stariji-obrasci-odabir-pisaca");
        choice.press("cmdcancel");
    });
    QWidget& print = Screen(&form).within("tool_stav").control("print");
    // Qt wants the position both within the widget and on the screen, so the centre of the button
    // is given twice, the second time mapped to global coordinates.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, print.rect().center(),
                                 print.mapToGlobal(print.rect().center()));
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // The dialog opens inside this call, which is why it runs under withDialogs.
    withDialogs([&] { QApplication::sendEvent(&print, &rightClick); });
}

TEST_F(Tour, OlderEarlierDocumentForm) {
    checksCommandKeys = false;
    UsersAndGroups data;
    UserGroupsForm<OlderDocumentForm> form(data.users, data.groups, &data.user);
    // Set before open, which shows the form and reads its items.
    form.calculateparam = "CNT() TO ukupno";
    form.open();
    visit(Screen(&form), "stariji-obrasci-raniji-dokument");
}

TEST_F(Tour, OlderDocumentFormSet) {
    checksCommandKeys = false;
    UsersAndGroups data;
    UserGroupsForm<DocumentFormSet> form(data.users, data.groups, &data.user);
    form.open(650);
    visit(Screen(&form), "stariji-obrasci-skup-dokumenta");
}

TEST_F(Tour, OlderTableFormSet) {
    checksCommandKeys = false;
    Countries countries;
    LegacyUser user{.ckorisnik = "ANA"};
    TableFormSet form(countries.adapter, &user);
    TextField code{FieldSource("drzave", drzave.isoa2)};
    TextField name{FieldSource("drzave", drzave.naziv)};
    form.setColumns("drzave.isoa2#ISO 2s;isoa3#ISO 3s;naziv#Naziv#300");
    // The entry fields go into the form's own addedit part, where OlderTableForm supplies a
    // separate entry form through ceditform.
    form.addedit().setContent(Form{code, name});
    form.resize(700, 450);
    form.show();
    visit(Screen(&form), "stariji-obrasci-skup-tablice");

    office.onDialog([this](Screen entry) {
        visit(entry, "stariji-obrasci-skup-unos");
        entry.press("Odustajem");
    });
    withDialogs([&] { form.izmjena(); });
}

TEST_F(Tour, OlderSearchCell) {
    OlderSearchScreen host;
    OlderSearchCell older{FieldSource("partneri", "naziv")};
    // Replaces the four columns built by the host's constructor with two, the first of them using
    // the older search cell.
    host.grid.configure(
        {.recordSource = "partneri",
         .columns = {GridColumn(older).titled("Naziv").wide(24), GridColumn("grad").titled("Grad").wide(14)}});
    host.resize(500, 200);
    host.show();
    // The cell must be current before the typing. O begins O'Hara d.o.o. and none of the other
    // names.
    host.grid.moveToCell(0, 0);
    visit(Screen(&host).type("O"), "stariji-obrasci-starija-celija-trazenja");
}

TEST_F(Tour, OlderTableForm) {
    checksCommandKeys = false;
    Countries countries;
    DataCursor& adapter = countries.adapter;
    LegacyUser user{.ckorisnik = "ANA"};
    TableForm form(adapter, &user);
    form.setWindowTitle("Države");
    form.setColumns("drzave.isoa2#ISO 2s;isoa3#ISO 3s;naziv#Naziv#300");
    // izmjena ends up here, and a new CountryEntry is built on the form's table for each call. The
    // lambda keeps references to form and user, so it must not be called after either is gone.
    form.ceditform = [&] { CountryEntry(form.table(), &user).runEntry(); };
    form.resize(700, 450);
    form.show();
    visit(Screen(&form), "stariji-obrasci-tablica");

    office.onDialog([this](Screen entry) {
        visit(entry, "stariji-obrasci-unos");
        entry.press("Odustajem");
    });
    withDialogs([&] { form.izmjena(); });

    Container host("host");
    LookupFormBox box;
    host.setContent(Form{box});
    host.resize(400, 60);
    host.show();
    visit(Screen(&host), "stariji-obrasci-odabir");
}

TEST_F(Tour, OlderPagedTableForm) {
    checksCommandKeys = false;
    Countries countries;
    DataCursor& adapter = countries.adapter;
    LegacyUser user{.ckorisnik = "ANA"};
    TextField code{FieldSource("drzave", drzave.isoa2)};
    TextField code3{FieldSource("drzave", drzave.isoa3)};
    TextField name{FieldSource("drzave", drzave.naziv)};
    PagedTableForm form(adapter, &user);
    form.setColumns("drzave.isoa2#ISO 2s;isoa3#ISO 3s;naziv#Naziv#300");
    form.setDetailPage(Form{code, code3, name});
    form.resize(700, 450);
    form.show();
    visit(Screen(&form), "stariji-obrasci-stranice");
    // Runs without withDialogs because the change takes place on the form's own detail page, so
    // there is no dialog to answer.
    form.izmjena();
    visit(Screen(&form), "stariji-obrasci-stranice-izmjena");
    // Gives up the change before the form is closed, since the themed form below is opened on the
    // same adapter.
    Screen(&form).press("Odustajem");
    form.close();

    // Under a main form whose operator chose the aqua theme, the pages and the command bar take its colour.
    QMainWindow window;
    MainForm main(window, "glavni.mpr", {});
    // The themed form is never handed main, so the theme has to be chosen before that form is
    // built, and main has to stay alive while it is shown.
    main.changetheme(6, 2);
    TextField themedCode{FieldSource("drzave", drzave.isoa2)};
    TextField themedName{FieldSource("drzave", drzave.naziv)};
    PagedTableForm themed(adapter, &user);
    themed.setColumns("drzave.isoa2#ISO 2s;isoa3#ISO 3s;naziv#Naziv#300");
    themed.setDetailPage(Form{themedCode, themedName});
    themed.resize(700, 450);
    themed.show();
    visit(Screen(&themed), "stariji-obrasci-stranice-tema");
}

TEST_F(Tour, OlderBrowserGrid) {
    checksCommandKeys = false;
    DataSession session;
    Cursor& invoices = session.create("racuni", {{"broj", ColumnType::Text, 10},
                                                 {"kupac", ColumnType::Text, 30},
                                                 {"iznos", ColumnType::Number, 12, 2},
                                                 {"placen", ColumnType::Logical}});
    for (const auto& [number, customer, amount, paid] :
         {std::tuple{"R-1", "Zvijezda d.d.", 1200, true}, {"R-2", "Abeceda d.o.o.", 300, false}})
        invoices.append({{"broj", number}, {"kupac", customer}, {"iznos", Decimal(amount)}, {"placen", paid}});
    Container host("racuni");
    BrowserGrid grid;
    grid.nosavesetting = true;
    // This format differs from the shorter column strings above. Each column starts with .T., has
    // seven parts and ends with a semicolon. Empty parts keep their # signs, as the last two of
    // kupac do, because a part is known by its position.
    grid.jgridinitstring = ".T.#broj#Broj#70#1#Računa:#;.T.#kupac#Kupac#220#0##;.T.#iznos#Iznos#110#2#Ukupno#Standard;"
                           ".T.#placen#Plaćen#60#0##Yes/No;";
    host.setContent(grid);
    host.resize(700, 300);
    host.show();
    // The rows are handed over last, when the column string is already in place.
    grid.cursorToRecordset(invoices);
    visit(Screen(&host), "stariji-obrasci-preglednik");
    office.onDialog([this](Screen form) {
        visit(form, "stariji-obrasci-svojstva");
        form.press("BskcomOdustajem");
    });
    withDialogs([&] { grid.svojstva(); });
}

TEST_F(Tour, OlderDataBrowser) {
    checksCommandKeys = false;
    DataSession session;
    Cursor& invoices = session.create(
        "racuni",
        {{"broj", ColumnType::Text, 10}, {"kupac", ColumnType::Text, 30}, {"iznos", ColumnType::Number, 12, 2}});
    for (const auto& [number, customer, amount] : {std::tuple{"R-1", "Zvijezda d.d.", 1200},
                                                   {"R-2", "Abeceda d.o.o.", 300},
                                                   {"R-3", "O'Hara d.o.o.", 75},
                                                   {"R-4", "Zvijezda d.d.", 450},
                                                   {"R-5", "Abeceda d.o.o.", 1980},
                                                   {"R-6", "Zvijezda d.d.", 38}})
        invoices.append({{"broj", number}, {"kupac", customer}, {"iznos", Decimal(amount)}});
    office.onDialog([this](Screen browser) {
        visit(browser, "stariji-obrasci-pregled-podataka");
        // The browser is a local of the lambda run below, so the handler reaches it through the
        // screen's widget. Casting to a reference throws std::bad_cast if another kind of dialog
        // has opened.
        auto& browsed = dynamic_cast<DataBrowser&>(browser.widget());
        // Grouping by customer gathers R-1, R-4 and R-6 under Zvijezda with 1200 + 450 + 38 =
        // 1688, R-2 and R-5 under Abeceda with 300 + 1980 = 2280, and leaves R-3 alone under
        // O'Hara with 75.
        browsed.grid().setGrouping({"kupac"});
        browser.select(4);
        visit(browser, "stariji-obrasci-pregled-podataka-grupe");
        // Registered inside the running handler, just before ComPrintGrid opens the preview. Esc
        // closes the preview, and only then can izlaz end the browser.
        office.onDialog([this](Screen preview) {
            visit(preview, "stariji-obrasci-pregled-podataka-ispis");
            preview.key("Esc");
        });
        browser.press("ComPrintGrid");
        browser.press("izlaz");
    });
    withDialogs([&] {
        DataBrowser browser(&invoices);
        browser.grid().nosavesetting = true;
        browser.grid().jgridinitstring = ".T.#broj#Broj#70#1#Računa:#;.T.#kupac#Kupac#260#0##;"
                                         ".T.#iznos#Iznos#110#2#Ukupno#Standard;";
        browser.grid().chederstringc = "Računi kupaca";
        // Follows the column string and the heading, which must be set by then, and comes before
        // run, which stays open until the handler presses izlaz.
        browser.grid().init();
        browser.run();
    });
}

TEST_F(Tour, OlderReportBuilder) {
    checksCommandKeys = false;
    office.onDialog([this](Screen form) {
        // The first condition is added in full, while the second only has its field chosen, so the
        // visited form shows one finished condition and one just begun.
        form.choose("lstField", "imenik.Naziv").choose("cmbOperator", "$").type("txtValue", "d.o.o.").press("cmdAdd");
        form.choose("lstField", "imenik.Mjesto");
        visit(form, "stariji-obrasci-izvjestaj");
        form.press("cmdClose");
    });
    withDialogs([] {
        reportBuilder({.from = "imenik",
                       .fields = "imenik.skr_naziv,imenik.naziv,imenik.oib,imenik.sjedmje",
                       .reportFile = "examples/list.xml"});
    });
}

TEST_F(Tour, OlderToolbars) {
    checksCommandKeys = false;
    OlderToolbarsScreen host;
    host.resize(600, 300);
    host.show();
    visit(Screen(&host), "stariji-obrasci-alatne-trake");
}

TEST_F(Tour, OlderDataFiles) {
    checksCommandKeys = false;
    OlderDataFilesScreen host;
    host.resize(700, 300);
    host.show();
    visit(Screen(&host), "stariji-obrasci-datoteke");
}

TEST_F(Tour, OlderFramework) {
    checksCommandKeys = false;
    OlderFrameworkScreen host;
    host.resize(900, 500);
    host.show();
    visit(Screen(&host), "stariji-obrasci");

    office.onDialog([this](Screen form) {
        visit(form.type("usrname", "ana"), "stariji-obrasci-prijava");
        // Leaves the sign-in without a password, and the result of askCredentials is not used.
        form.press("Odustajem");
    });
    withDialogs([] { askCredentials(); });
}

TEST_F(Tour, OlderSeekBox) {
    OlderSeekScreen host;
    host.resize(500, 200);
    host.show();
    // The values are set before the visit, so the screen shows one country found with its name
    // filled in, one code without a match, and two of the three regions ticked.
    host.country.setValue("hr");
    host.missing.setValue("QQ");
    host.region.setValue("Dalmacija|Istra");
    visit(Screen(&host), "stariji-obrasci-trazenje-vrijednosti");
}

TEST_F(Tour, OlderOrderMark) {
    checksCommandKeys = false; // the look-up's data toolbar
    // The table is created here because the rows inserted next need it, as UsersAndGroups does for
    // its own two tables.
    db().execute(createTableStatement(db().dialect(), oznal.layoutName(), oznal.columnSpecs(), true));
    for (const auto& [mark, name, number] :
         {std::tuple{"RN", "Radni nalog", 100}, {"PN", "Putni nalog", 500}, {"SK", "Skladišni nalog", 900}})
        insertRow(db(), oznal, {{oznal.oz_nal, mark}, {oznal.naziv_nal, name}, {oznal.br_nal, Decimal(number)}});
    Container host("host");
    // The test gives the box no reference to the fields below it. They share only the form and are
    // told apart by their names, which should therefore not be changed lightly.
    OrderMarkBox mark;
    mark.setCaption("Oznaka naloga");
    TextField name{ColumnSpec{"naziv", ColumnType::Text, 40}, {.caption = "Naziv", .name = "txtnaziv_nal"}};
    TextField first{ColumnSpec{"broj", ColumnType::Number, 8}, {.caption = "Prvi broj", .name = "org_br_nal"}};
    TextField number{ColumnSpec{"brnal", ColumnType::Number, 8}, {.caption = "Broj naloga", .name = "txtbrnal"}};
    TextField booked{ColumnSpec{"datknj", ColumnType::Date}, {.caption = "Datum knjiženja", .name = "txtdatknj"}};
    host.setContent(Form{mark, name, first, number, booked});
    host.resize(500, 220);
    host.show();
    const Screen screen(&host);
    office.onDialog([this](Screen form) {
        // Rows count from 0, so this is the second one, and Return takes it and closes the
        // look-up.
        visit(form.select(1), "stariji-obrasci-oznake-naloga");
        form.key("Return");
    });
    screen.focus("oz_nal").key("F5");
    // Moves the focus off the order mark before the visit, so the form is shown after the box has
    // been left.
    visit(screen.focus("txtdatknj"), "stariji-obrasci-oznaka-naloga");
}

TEST_F(Tour, OlderQuestionBox) {
    // Not used by name again: what counts is that it exists while dialog is called.
    const DesktopPrompts windows;
    office.onDialog([this](Screen box) {
        visit(box, "stariji-obrasci-pitanje");
        box.press("Ne");
    });
    withDialogs([] {
        // The captions carry blanks at both ends, yet the handler presses plain Ne, so buttons are
        // matched without them.
        dialog(" Sigurni ste da želite obrisati dokument ! ", "Pazite", {" Ne ", " Da ", " Odustani od svega "});
    });
}

TEST_F(Tour, OlderPrintManager) {
    for (const auto& [id, name, copies] :
         {std::tuple{"STPRIMKA", "Primka robe na skladište", 2}, {"STNALJEPNICA", "Naljepnica za paket", 1}})
        insertRow(db(), obrasci, {{obrasci.id_obr, id}, {obrasci.naziv, name}, {obrasci.br_prim, copies}});
    DataSession session;
    office.onDialog([this](Screen form) {
        visit(form.select(0).fillCell("", true), "stariji-obrasci-ispis");
        form.press("Izlaz");
    });
    // The ids name the two rows inserted above, with 2 copies for STPRIMKA and 1 for STNALJEPNICA.
    // The session is passed by address and must outlast the call.
    withDialogs([&] { runOlderPrintManager({.formIds = {"STPRIMKA", "STNALJEPNICA"}, .session = &session}); });
}

} // namespace vestar
