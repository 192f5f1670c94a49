#pragma once

#include "legacy/forms/record_form.h"
#include "legacy/grids/browser_grid.h"

#include <functional>
#include <memory>

namespace vestar {

class ExportButton;

struct BrowserOptions {
    bool toolbar = true;   ///< the data toolbar with moves, filter, export, copy and exit
    bool modeless = false; ///< stays on top of the others, and the operator works on beside it
};

/// "Pregled podataka": a copy of a cursor, read-only, maximised, with the number of its rows in the caption. The copy
/// is the browser's own, so the cursor that it shows stays as it was, unsaved changes and all. Adding, changing,
/// deleting and importing do nothing here; the export writes the copy in one of the five data file formats.
///
///     DataBrowser browser{items};
///     browser.run();
class DataBrowser : public RecordForm {
public:
    /// Without a cursor it opens empty.
    explicit DataBrowser(const Cursor* source, BrowserOptions options = {});
    ~DataBrowser() override;

    QString ctable; ///< the alias of the shown cursor

    BrowserGrid& grid() { return m_grid; }
    /// Shows it; a modal browser returns when it is closed.
    void run();

    /// The moves go over the rows in the grid's order, which its groups set; a row in a closed group opens it.
    void prvi() override;
    void predhodni() override;
    void sljedeci() override;
    void zadnji() override;
    void exportdata() override;
    void copytoclipboard(const QString& alias = {}) override;
    void izlaz() override;
    void refresh() override;

protected:
    Cursor* records() const override { return m_grid.rows(); }
    /// For a browser that puts its own buttons under the grid.
    void addButtons(std::initializer_list<QWidget*> buttons);

private:
    BrowserGrid m_grid;
    std::unique_ptr<ExportButton> m_export;
    BrowserOptions m_options;
};

/// A browser whose "Upit" runs its query, which usually fills the grid, and whose "Izlaz" closes it. It has no
/// toolbar, and opened without a cursor it shows nothing until the query has run.
class ReportBrowser : public DataBrowser {
public:
    explicit ReportBrowser(const Cursor* source = nullptr);

    std::function<void(ReportBrowser& othisform)> runprgcmd;
};

} // namespace vestar
