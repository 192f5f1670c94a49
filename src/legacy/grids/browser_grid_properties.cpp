/*
 * Lets the user edit the columns and the print texts of a BrowserGrid in a dialog. The grid's
 * present layout code is parsed into a cursor with one row a column, which the grid on the first
 * page and the fields beside it edit together, while the print texts sit in loose fields on the
 * second page. On accept the rows become a settings string again, which is handed over with the
 * texts and applied by init(). Until then the BrowserGrid is only read, so cancelling leaves it as
 * it was.
 */
#include "controls/controls.h"
#include "controls/fields/option_field.h"
#include "legacy/controls/base_controls.h"
#include "legacy/grids/browser_grid.h"

namespace vestar {
namespace {

/// One row a column of the grid that the dialog edits.
struct GridSettings : Layout {
    GridSettings() : Layout("cgridsett", "cgridsett") {}
    Integer itip{this, "itip"};
    Logical lvisible{this, "lvisible", {.caption = "Vidljivost"}};
    Logical lpvisible{this, "lpvisible", {.caption = "Vidljivost P."}};
    Text ckey{this, "ckey", 30, {.caption = "Polje"}};
    Text ccaption{this, "ccaption", 50, {.caption = "Naslov polja"}};
    Integer ifunkcija{this, "ifunkcija", {.caption = "Funkcija"}};
    Text cformat{this, "cformat", 30, {.caption = "Format"}};
    Number nwidth{this, "nwidth", 15, 0, {.caption = "Širina"}};
    Text cgprefix{this, "cgprefix", 50, {.caption = "Total naslov"}};
};
// The cursor is created from this layout and the controls name their columns through it, which is
// what ties them to the same rows.
const GridSettings cgridsett;

// A total of 0 has no button in the option field, so it is held as the position of the eighth
// label instead.
constexpr int noTotal = 8; // the dialog's "Ništa"

} // namespace

void editBrowserGridProperties(BrowserGrid& grid) {
    BaseForm dialog("Svojstva");
    Cursor& rows = dialog.session().create(cgridsett);
    for (const ColumnSetting& setting : parseColumnSettings(grid.layoutCode())) {
        // A setting that gives no total is treated like one with None.
        const int total = int(setting.total.value_or(Aggregate::None));
        rows.append({{"itip", 1},
                     {"lvisible", setting.visible},
                     {"lpvisible", setting.visible},
                     {"ckey", setting.key},
                     {"ccaption", setting.caption},
                     {"nwidth", Decimal(setting.width)},
                     {"ifunkcija", total == 0 ? noTotal : total},
                     {"cgprefix", setting.prefix},
                     {"cformat", setting.format}});
    }
    rows.first();

    CheckField visible{cgridsett.lvisible};
    TextField key{cgridsett.ckey};
    Grid columns{cgridsett, {.name = "bskgrid1", .rows = 8}};
    columns.setColumns({GridColumn(visible).titled("Vidljivost").pixelsWide(21),
                        GridColumn(cgridsett.lpvisible).pixelsWide(21), GridColumn(key).titled("Polje").pixelsWide(90),
                        GridColumn(cgridsett.ccaption).pixelsWide(158), GridColumn(cgridsett.ifunkcija).pixelsWide(91),
                        GridColumn(cgridsett.cformat).pixelsWide(91), GridColumn(cgridsett.nwidth).pixelsWide(61)});
    // The labels follow the numbers of Aggregate, from 1 for "Count" to 7 for "vCount". The number
    // is cast straight back on accept, so moving or inserting a label would change which total is
    // saved.
    OptionField function{cgridsett.ifunkcija,
                         {"Count", "Sum", "Avg", "Min", "Max", "Stdev", "vCount", "Ništa"},
                         {.caption = "Funkcija"}};
    function.setObjectName("Bskoptiongroup1");
    TextField prefix{cgridsett.cgprefix, {.caption = "Total naslov"}};
    TextField caption{cgridsett.ccaption, {.caption = "Naslov kolone"}};
    ComboField format{cgridsett.cformat,
                      {{"", ""},
                       {"Currency", "Currency"},
                       {"General Number", "General Number"},
                       {"Standard", "Standard"},
                       {"Fixed", "Fixed"},
                       {"Yes/No", "Yes/No"}},
                      {.caption = "Format"}};

    // These fields belong to no cursor row: assign() fills them and they are read after run(), so
    // the pointers have to live until then.
    const auto text = [](const char* name, const char* label, const QString& value) {
        auto field = std::make_unique<EditField>(ColumnSpec{name, ColumnType::Memo}, FieldOptions{.caption = label});
        field->assign(value);
        return field;
    };
    const auto headLeft = text("chederstringl", "Naslov lijevo", grid.chederstringl);
    const auto headCentre = text("chederstringc", "Naslov centar", grid.chederstringc);
    const auto headRight = text("chederstringr", "Naslov desno", grid.chederstringr);
    const auto footLeft = text("cfooterstringl", "Podnožje lijevo", grid.cfooterstringl);
    const auto footCentre = text("cfooterstringc", "Podnožje centar", grid.cfooterstringc);

    PageFrame pages{"bskPageFrameSvojstva"};
    pages.addPages({Page("kolone", "Kolone", columns, Row{function, Form{prefix, caption, format}}),
                    Page("parametri", "Parametri", Form{*headLeft, *headCentre, *headRight, *footLeft, *footCentre})});
    dialog.setContent(pages);
    dialog.addAcceptButton("Spremi", "BskcomSpremi");
    dialog.addCancelButton("Odustajem", "BskcomOdustajem");
    dialog.resize(std::max(dialog.sizeHint().width(), 820), dialog.sizeHint().height());
    if (!dialog.run())
        return;

    std::vector<ColumnSetting> settings;
    for (const Record& row : rows.rows()) {
        // "Sum" goes out as 2 and comes back as Aggregate(2); "Ništa" comes back as 8, outside 1
        // to 7, and becomes None. The optional is filled either way, so "Ništa" removes a total
        // instead of leaving the earlier one.
        const qint64 total = row.value("ifunkcija").integer();
        // The prefix is not trimmed, unlike key and caption, because a blank at its end, as in
        // "Ukupno: ", parts it from the number.
        settings.push_back({.visible = row.value("lvisible").logical(),
                            .key = row.value("ckey").text().trimmed(),
                            .caption = row.value("ccaption").text().trimmed(),
                            .width = int(row.value("nwidth").number().toInteger()),
                            .total = total >= 1 && total <= 7 ? Aggregate(total) : Aggregate::None,
                            .prefix = row.value("cgprefix").text(),
                            .format = row.value("cformat").text()});
    }
    grid.chederstringl = headLeft->value().text();
    grid.chederstringc = headCentre->value().text();
    grid.chederstringr = headRight->value().text();
    grid.cfooterstringl = footLeft->value().text();
    grid.cfooterstringc = footCentre->value().text();
    // Storing the string does not change the columns by itself; init() reads it, so it has to be
    // called after this.
    grid.jgridinitstring = writeColumnSettings(settings);
    grid.init();
}

} // namespace vestar
