#include "legacy/forms/paged_table_form.h"

#include "controls/containers/page_frame.h"
#include "controls/fields/field.h"
#include "legacy/controls/base_controls.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/init_string.h"
#include "platform/cursor/cursor.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace vestar {

PagedTableForm::PagedTableForm(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup,
                               std::vector<DataCursor*> dataEnvironment)
    : TableForm(adapter, user, std::move(lookup), std::move(dataEnvironment)),
      m_pages(std::make_unique<BasePageFrame>("Pageframe")),
      m_saveBar(std::make_unique<SaveBar>(table(), user, "container")) {
    setWindowTitle("Datoteka");
    grid().setObjectName("Sgrid1");

    // The grid moves onto the first page, under the inherited toolbar and options.
    delete layout();
    m_pages->addPage(Page{"Page1", "Lista", grid()});
    auto* column = new QVBoxLayout(this);
    if (shownBar())
        column->addWidget(shownBar());
    column->addWidget(&options());
    column->addWidget(m_pages.get(), 1);
    column->addWidget(m_saveBar.get());
    m_saveBar->hide();

    m_saveBar->onSave = [this] {
        m_saveBar->save();
        endEntry();
    };
    m_saveBar->odustajem = [this] {
        cursor().revertAll();
        endEntry();
    };
    grid().afterRowColChange = [this] { refresh(); };
}

PagedTableForm::~PagedTableForm() = default;

PagePane& PagedTableForm::setDetailPage(const Item& fields) {
    return addPage(Page{"Page2", "Pregled", fields});
}

PagePane& PagedTableForm::addPage(const Item& page) {
    PagePane& pane = m_pages->addPage(page);
    pane.onActivate = [&pane] { pane.refreshNode(); };
    readonly_page(!m_entering);
    return pane;
}

void PagedTableForm::readonly_page(bool ronlydn) {
    for (int index = 1; index < m_pages->count(); ++index)
        for (QWidget* member : m_pages->widget(index)->findChildren<QWidget*>())
            if (auto* field = dynamic_cast<Field*>(member))
                field->setLocked(ronlydn);
    auto* list = static_cast<PagePane*>(m_pages->widget(0));
    list->setEnabled(ronlydn);
    list->refreshNode();
}

void PagedTableForm::beginEntry(bool append) {
    // The options stay hidden until the entry ends.
    options().hide();
    if (datatoolbar())
        datatoolbar()->enableButtons(false);
    if (append)
        appendBlank();
    m_entering = true;
    readonly_page(false);
    m_saveBar->show();
    if (m_pages->count() > 1) {
        m_pages->setCurrentIndex(1);
        if (QWidget* first = getfrsttabindex(*m_pages->widget(1)))
            first->setFocus();
    }
    refresh();
}

void PagedTableForm::endEntry() {
    m_entering = false;
    readonly_page(true);
    if (datatoolbar())
        datatoolbar()->enableButtons(true);
    m_saveBar->hide();
    options().show();
    refresh();
}

bool PagedTableForm::hotKey(const QKeyEvent& key) {
    if (m_entering && key.key() == Qt::Key_Escape) {
        m_saveBar->odustajem();
        return true;
    }
    return TableForm::hotKey(key);
}

void PagedTableForm::izmjena() {
    if (!m_entering && !arhivamod() && cursor().hasRow() && chkpristup())
        beginEntry(false);
}

void PagedTableForm::novizap() {
    if (!m_entering && !arhivamod() && chkpristup())
        beginEntry(true);
}

} // namespace vestar
