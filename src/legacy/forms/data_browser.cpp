#include "legacy/forms/data_browser.h"

#include "legacy/controls/base_controls.h"
#include "legacy/data/data_file_buttons.h"
#include "legacy/data/data_files.h"
#include "legacy/forms/toolbars.h"

#include <QVBoxLayout>

namespace vestar {
namespace {

const char newReportMarker[] = "wyk"; // the developer's: the toolbar offers a new report

} // namespace

DataBrowser::DataBrowser(const Cursor* source, BrowserOptions options)
    : RecordForm(options.toolbar), m_options(options) {
    setObjectName("databrowser");
    setWindowFlags(Qt::Window | (options.modeless ? Qt::WindowStaysOnTopHint : Qt::Widget));
    setModal(!options.modeless);
    column().setContentsMargins(2, 2, 2, 2);
    if (DataToolbar* toolbar = datatoolbar()) {
        // Entering, changing, deleting and importing do nothing here.
        for (const char* name : {"novi", "izmjena", "brisi", "inportdata"})
            toolbar->showButton(name, false);
        toolbar->showButton("exportdata", true);
        toolbar->showButton("newreport", hasDeveloperMarker(newReportMarker));
    }
    column().addWidget(&m_grid, 1);
    if (source) {
        m_grid.cursorToRecordset(*source);
        ctable = source->alias();
    }
    m_export = std::make_unique<ExportButton>(m_grid.rows());
    refresh();
}

DataBrowser::~DataBrowser() = default;

void DataBrowser::addButtons(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    column().addLayout(row);
}

void DataBrowser::run() {
    showMaximized();
    if (!m_options.modeless)
        exec();
}

void DataBrowser::refresh() {
    const Cursor* rows = m_grid.rows();
    setWindowTitle(QString("Pregled podataka   Br. zapisa=%1").arg(rows ? rows->count() : 0));
    m_grid.innerGrid().refreshNode();
    m_grid.totals().calcTotal();
}

void DataBrowser::prvi() {
    m_grid.prvi();
    refresh();
}

void DataBrowser::predhodni() {
    m_grid.predhodni();
    refresh();
}

void DataBrowser::sljedeci() {
    m_grid.sljedeci();
    refresh();
}

void DataBrowser::zadnji() {
    m_grid.zadnji();
    refresh();
}

void DataBrowser::exportdata() {
    m_export->sourceFile = m_grid.rows();
    m_export->askAndOutput();
}

void DataBrowser::copytoclipboard(const QString&) {
    m_grid.copyToClip();
}

void DataBrowser::izlaz() {
    close();
}

ReportBrowser::ReportBrowser(const Cursor* source) : DataBrowser(source, {.toolbar = false}) {
    setObjectName("reportbrowser");
    auto* query = new BaseButton("bskcommand_upit", "Upit", [this] {
        if (runprgcmd)
            runprgcmd(*this);
        refresh();
    });
    auto* exit = new BaseButton("Bskcommandbutton1", "Izlaz", [this] { izlaz(); });
    addButtons({query, exit});
}

} // namespace vestar
