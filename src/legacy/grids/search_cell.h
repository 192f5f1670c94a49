#pragma once

#include "controls/fields/text_field.h"

namespace vestar {

class DataCursor;
class Grid;

/// A grid's cell in which typing never edits: the characters collect into a search text, shown in upper case in the
/// column's header, and Enter goes to the first row, in the grid's order, whose value begins with it. Enter without
/// a search text keeps its ordinary meaning. After each search the window's property `prekid` is true, so that a
/// look-up form knows the row change was no choice. Backspace drops the last character, Del does nothing, and any
/// other key or leaving the cell puts the header back and forgets the text.
class SearchCell : public TextField {
public:
    explicit SearchCell(FieldSource source, FieldOptions options = {});

    bool inGridActive = true;  ///< false handles no key and no focus specially
    bool searchPreview = true; ///< show the search text in the header
    bool bell = false;         ///< Backspace on an empty search text beeps
    /// The field compared, of the grid's cursor; empty for the cell's own field.
    QString locateExpression;
    /// The adapter that fills the grid, when each search queries it again for the rows that begin with the text:
    /// the grid then shows only those. Null searches the rows that the grid has.
    DataCursor* sqlSearch = nullptr;

    const QString& searchString() const { return m_search; }
    /// Whether the last search moved to another row; the focus then comes back without a new start.
    bool seekMode() const { return m_seekMode; }

    /// Searches for the search text; false when no row begins with it, the cursor then staying where it was, or on
    /// the first row when that row is gone.
    virtual bool keySeek();
    /// Queries the adapter again for the rows whose column compares so with the value ("LIKE" or "="), the value
    /// bound. Without rows the operator chooses between going back to the rows before and every row.
    bool querySearch(const QString& comparison, const QString& value);

protected:
    /// Where the older copy of the cell behaves otherwise.
    struct Generation {
        bool percentSearches = true;     ///< "%" is a search character
        bool valuesInUpperCase = true;   ///< the rows' values are compared in upper case
        bool dialogPerCharacter = false; ///< with an adapter, each character typed opens inputSearch()
        bool colouredHeader = false;     ///< Backspace whitens the header, which turns grey with its caption back
    };
    SearchCell(FieldSource source, FieldOptions options, Generation generation);

    /// Goes to the first row, in the cursor's order, whose value begins with the search text.
    bool locate();
    /// The field of the grid's cursor that is compared.
    QString locatedField() const;
    Grid* grid() const;
    int headerColumn() const;
    int heldRecno() const { return m_heldRecno; }
    void setSeekMode(bool on) { m_seekMode = on; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void lock(bool) override { setReadOnly(true); }

private:
    /// True when the key was taken.
    bool handleKey(const QKeyEvent& key);
    void showSearch();
    void restoreHeader();
    void colourHeader(const QColor& colour) const;

    Generation m_generation;
    QString m_search, m_heldCaption;
    int m_heldRecno = 0;
    bool m_seekMode = false;
};

/// The older copy of the search cell. It compares the rows' values as they stand, not in upper case, and "%" is no
/// search character. Backspace turns the column's header white, and whenever the header gets its caption back it
/// turns light grey. With `lsqlsearch` and the adapter `sqlSearch`, each character typed also opens inputSearch(),
/// and Enter queries the adapter again for the rows whose column equals the text, without asking when none comes.
/// The condition, its text bound, stays in the HAVING of a grouped select for the adapter's later queries, and in
/// any other joins the WHERE for that query alone.
class OlderSearchCell : public SearchCell {
public:
    explicit OlderSearchCell(FieldSource source, FieldOptions options = {});

    bool lsqlsearch = true;

    bool keySeek() override;
};

/// Whether a typed character goes into a search text: a blank, "0" to "~", "%", "*", "-", ".", "/" and the Croatian
/// letters; never a quote.
bool isSearchCharacter(QChar character);

/// "Traži": one value for a server-mode search cell, which leaving the value box seeks by equality, and closes.
void inputSearch(SearchCell& cell, const QString& initial);

} // namespace vestar
