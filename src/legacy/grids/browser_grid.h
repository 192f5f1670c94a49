#pragma once

#include "controls/containers/container.h"
#include "controls/grid/grid.h"
#include "controls/grid/group_band.h"
#include "legacy/grids/totals_footer.h"
#include "platform/cursor/data_session.h"

#include <memory>
#include <optional>

namespace vestar {

/// One entry of a grid's settings string: "visible#key#caption#width#total#prefix#format".
struct ColumnSetting {
    bool visible = true;
    QString key;
    QString caption;
    int width = 0;                  ///< pixels
    std::optional<Aggregate> total; ///< nothing leaves the column's total as it was
    QString prefix;
    QString format; ///< "", "Currency", "General Number", "Standard", "Fixed" or "Yes/No"
};

/// Entries are separated by ";" and fields by "#". Line breaks and tabs count as blanks. Every "#" ends a field, so
/// an empty caption or key leaves the fields after it in their places; an entry without a key is left out.
std::vector<ColumnSetting> parseColumnSettings(const QString& text);
/// One entry a line, each ended by ";".
QString writeColumnSettings(const std::vector<ColumnSetting>& settings);

/// A value as a column of that format shows it.
QString formatted(const Value& value, const QString& format, int decimals = -1);

/// A grid of a cursor's copy with its totals row and the buttons "S ...", "R ...", print, "Svojstva", "+ /...",
/// "- /..." and "Traži". Its columns are the cursor's, keyed by their names; the settings string `jgridinitstring`
/// chooses which show and how, and the user's layout file keeps the columns' order and widths and the grouping from
/// one opening to the next.
///
/// A column's header dragged into the band above the grid groups the rows by it, within the groups before, and the
/// grid's menu and the header's offer the same; each group ends in a footer with its totals, by the columns' total
/// functions, while the totals row stays the total of all rows. Moves, find, selection, copy and print work on the
/// rows alone, in the grid's order: a selected closed group stands for all its rows.
///
///     BrowserGrid grid;
///     grid.jgridinitstring = ".T.#naziv#Naziv#200#0##;.T.#iznos#Iznos#90#2#Ukupno: #Standard;";
///     grid.cursorToRecordset(items); // shows a copy of the rows and applies the string and the saved layout
class BrowserGrid : public Container {
public:
    explicit BrowserGrid(const QString& name = "jgrid");
    /// Saves the layout unless `nosavesetting`.
    ~BrowserGrid() override;

    QString jgridinitstring;
    /// The layout file; empty takes one in the user's own data folder, named for the application and the grid.
    QString layoutfname;
    bool nosavesetting = false;
    bool laddblankcol = true; ///< adds the blank column "jGridSortKeyCol"
    QString chederstringl, chederstringc, chederstringr;
    QString cfooterstringl = "Datum <<DateTime()>>", cfooterstringc;
    QString csqlparserstring; ///< the query of requery()
    /// Runs when "R ..." has deleted the layout: the holding form closes.
    std::function<void()> onReset;

    Grid& innerGrid() { return m_grid; }
    Cursor* rows() const;
    TotalsFooter& totals() { return *m_footer; }

    /// Shows a copy of the cursor's rows and initialises the grid.
    void cursorToRecordset(const Cursor& cursor);
    /// Reads the rows of `csqlparserstring`, or of the query given, which is the program's own SQL.
    void requery(const std::optional<QString>& sql = std::nullopt);
    /// Applies `jgridinitstring`, then the saved layout; without a string every column shows as it is.
    void init();
    /// The settings string of the columns as they are now, in the grid's order: what the layout file holds, with the
    /// grouping after it.
    QString layoutCode() const;
    /// The keys of the columns that group the rows, outermost first.
    QStringList grouping() const { return m_grid.grouping(); }
    void setGrouping(const QStringList& keys);
    /// "+ /..." and "- /...".
    void expandAll();
    void collapseAll();
    /// The same; while the developer's marker file "wykgrid.txt" lies in the user's data folder, it is also written
    /// to "GSG.TXT" there and opened.
    QString genJgridCode() const;

    void copyToClip();
    void selectAll();
    /// The values of a column in the selected rows, texts in double quotes, joined by the separator; a value equal
    /// to the one of the selected row before it is given once.
    QString selectedKey(const QString& key, const QString& separator = ";") const;
    void prvi();
    void zadnji();
    void sljedeci();
    void predhodni();
    /// Asks for a value and goes to the next row whose active column begins with it.
    void trazi();
    /// The settings dialog "Svojstva".
    void svojstva();
    /// Previews the rows, or only the selected ones, with the header and footer texts, whose "<<...>>" parts are
    /// evaluated; every page's footer ends with "Str. n od m".
    void print(bool selectedOnly = false);

    void saveSetting();
    void restoreSetting();
    /// Deletes the layout file after asking, and initialises again.
    void resetSetting();
    /// The position, from 1, of a key's column; or the key of a position. Null when there is none.
    Value getKeyOrIndex(const Value& keyOrIndex) const;
    /// "Označi sve", "Kopiraj u Clipboard", "Traži", "Ispis", "Ispis samo označeno ...", "Svojstva", grouping by the
    /// active column or no longer, and with the developer's marker file "Genereira kod za grid".
    void gridMenu(QMenu& menu);

private:
    void configureColumns(const std::vector<ColumnSetting>& settings, bool applyOrder);
    /// In the grid's order; a selected closed group gives all its rows.
    std::vector<int> selectedRows() const;
    /// The place of the current row in the grid's order of the rows; -1 for none.
    int placeInOrder();
    void moveInOrder(int place);
    /// "Grupiraj po : " or "Ne grupiraj po : " with the column's caption.
    void addGroupingEntry(QMenu& menu, int column);
    QString groupFooter(int column, const std::vector<int>& rows) const;
    QString merged(const QString& text) const;

    DataSession m_session;
    Grid m_grid{{.name = "InnerGrid"}};
    GroupBand m_band{m_grid};
    std::unique_ptr<TotalsFooter> m_footer;
    std::vector<ColumnSetting> m_columns; ///< as the grid shows them, in the cursor's order
    std::vector<ColumnTotal> m_totals;
};

/// "Svojstva": on page "Kolone" each column's visibility, key, caption, total function, totals prefix and format;
/// on page "Parametri" the print's header and footer texts. "Spremi" applies them to the grid at once.
void editBrowserGridProperties(BrowserGrid& grid);

} // namespace vestar
