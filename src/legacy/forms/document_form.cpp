#include "legacy/forms/document_form.h"

#include "controls/containers/page_frame.h"
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "legacy/controls/base_controls.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/grid_enhancement.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/totals_footer.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace vestar {
namespace {

WriteTarget storeOf(const DataCursor& adapter) {
    const QString table = adapter.updateTable.section(u'!', -1).trimmed();
    return {.table = table, .columns = db().tableColumns(table), .keyFields = {adapter.keyField.trimmed().toLower()}};
}

} // namespace

DocumentForm::DocumentForm(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup)
    : DocumentForm(headers, items, user, std::move(lookup), Generation{}) {}

DocumentForm::DocumentForm(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup,
                           Generation generation)
    : TableForm(headers, user, std::move(lookup), {&items}), m_generation(generation), m_itemAdapter(items),
      m_footerSlot(new QWidget), m_user(user), m_headerPages(std::make_unique<BasePageFrame>("Pageframe_zag")),
      m_headerFields(std::make_unique<Container>("pregled")), m_panel(std::make_unique<Container>("unos_stavke")),
      m_panelFields(std::make_unique<Container>("polja")),
      m_headerBar(std::make_unique<RecordToolbar>("tool_zag", headers.cursor(), storeOf(headers), user)),
      m_itemBar(std::make_unique<RecordToolbar>("tool_stav", items.cursor(), storeOf(items), user)),
      m_headerSave(std::make_unique<SaveBar>(EditedTable{headers.cursor(), &headers}, user, "Snimi_odu")),
      m_itemSave(std::make_unique<SaveBar>(EditedTable{items.cursor(), &items}, user, "Snimi_odu")),
      m_items(std::make_unique<RuntimeGrid>(GridOptions{.name = "stavke"})) {
    if (m_generation.gridEnhancement)
        m_itemEnhancement = std::make_unique<GridEnhancement>(*m_items, items.cursor().alias() + ".stavke");
    else
        dropGridEnhancement();
    setObjectName("onetomany");
    setWindowTitle("Dokument");
    if (!m_generation.dataToolbar)
        dropToolbar();
    grid().setObjectName("zaglavlj");

    // The inherited layout gives way to the two halves of the document.
    delete layout();
    m_list = &m_headerPages->addPage(Page{"Page1", "Lista", grid()});
    m_detail = &m_headerPages->addPage(Page{"Page2", "Pregled", Column{*m_headerFields, *m_headerSave}});
    m_detail->onActivate = [this] { m_detail->refreshNode(); };
    m_footerSlot->setLayout(new QVBoxLayout);
    m_footerSlot->layout()->setContentsMargins(0, 0, 0, 0);
    m_panel->setContent(Column{*m_panelFields, *m_itemSave});
    auto* column = new QVBoxLayout(this);
    if (shownBar())
        column->addWidget(shownBar());
    column->addWidget(&options());
    column->addWidget(m_headerPages.get(), 1);
    column->addWidget(m_headerBar.get());
    column->addWidget(m_items.get(), 1);
    column->addWidget(m_footerSlot);
    column->addWidget(m_panel.get());
    column->addWidget(m_itemBar.get());
    m_panel->hide();
    m_headerSave->hide();
    m_itemSave->hide();

    for (const char* hidden : {"delete", "print", "copy"})
        m_headerBar->button(hidden).hide();
    for (const char* hidden : {"exit", "trazi"})
        m_itemBar->button(hidden).hide();
    m_headerBar->button("add").onClick = [this] { headerEntry(true); };
    m_headerBar->button("edit").onClick = [this] { headerEntry(false); };
    m_itemBar->button("add").onClick = [this] { itemEntry(true); };
    m_itemBar->button("edit").onClick = [this] { itemEntry(false); };
    m_itemBar->button("delete").onClick = [this] {
        m_itemBar->deleteAsked();
        refresh_stavke();
    };
    QObject::connect(&m_itemBar->button("delete"), &QWidget::customContextMenuRequested, this,
                     [this] { refresh_stavke(); });

    m_headerSave->onSave = [this] { headerDone(m_headerSave->save()); };
    m_headerSave->odustajem = [this] {
        cursor().revertAll();
        headerDone(false);
        if (m_generation.optionsFollowEntry)
            refresh_stavke();
    };
    m_itemSave->onSave = [this] {
        if (calculate_sta)
            calculate_sta();
        m_itemSave->save();
        refresh_stavke();
        if (m_itemBar->appendmod)
            itemEntry(true);
        else
            m_itemSave->cancel().click();
    };
    m_itemSave->odustajem = [this] {
        m_itemAdapter.cursor().revertAll();
        itemDone();
    };

    // The items follow the header row.
    if (m_generation.itemsFollowHeader)
        m_followHeader = headers.cursor().observe([this](const CursorEvent& event) {
            if (event.kind == CursorEvent::Edited || cursor().position() == m_followedPosition)
                return;
            m_followedPosition = cursor().position();
            m_detail->refreshNode();
            refresh_stavke();
        });
    readonly_page(true);
}

DocumentForm::~DocumentForm() = default;

void DocumentForm::setItemColumns(const std::optional<QString>& initString, const QStringList& sumColumns) {
    m_itemInit = initString.value_or(QString());
    m_sumColumns = sumColumns;
    m_items->build(m_itemAdapter.cursor(), initString);
    if (m_itemEnhancement)
        m_itemEnhancement->restorePreferences();
    if (calctotal && !m_footer) {
        m_footer = std::make_unique<TotalsFooter>(
            *m_items, FooterOptions{.sumColumns = sumColumns,
                                    .labelColumn = parseInitString(m_itemInit.value_or(QString()), {}).front().field,
                                    .labelExpression = "\"UKUPNO\""});
        m_footer->setObjectName("GRIDFOOTER1");
        m_footerSlot->layout()->addWidget(m_footer.get());
    }
    calculate_all_stav();
}

TextField& DocumentForm::totalBox() {
    if (!m_total) {
        m_total = std::make_unique<Container>("total");
        m_sum = new TextField(ColumnSpec{"ukupno", ColumnType::Number, 16, 2});
        m_sum->setEnabled(false);
        m_total->setContent(Row{Stretch{}, Form{Labelled{"UKUPNO", m_sum}}});
        m_footerSlot->layout()->addWidget(m_total.get());
    }
    return *m_sum;
}

void DocumentForm::setHeaderPage(const Item& fields) {
    m_headerFields->setContent(fields);
    m_recordedStates.clear();
    readonly_page(true);
}

void DocumentForm::setItemPanel(const Item& fields) {
    m_panelFields->setContent(fields);
}

void DocumentForm::calculate_all_stav() {
    if (calctotal && m_footer)
        m_footer->calcTotal();
}

void DocumentForm::refresh_stavke() {
    if (!m_itemInit)
        return;
    setUpdatesEnabled(false);
    Cursor& items = m_itemAdapter.cursor();
    const int position = items.position();
    // Rereading keeps the cursor, which the toolbar and the save bar work on.
    if (m_generation.requeryItems)
        m_itemAdapter.requeryCa(false);
    m_items->build(items, m_itemInit->isEmpty() ? std::nullopt : m_itemInit);
    if (m_itemEnhancement)
        m_itemEnhancement->restorePreferences();
    calculate_all_stav();
    if (!items.moveTo(position))
        items.last();
    m_items->refreshNode();
    setUpdatesEnabled(true);
}

void DocumentForm::readonly_page(bool ronlydn) {
    if (ronlydn) {
        if (m_recordedStates.empty())
            for (QWidget* member : m_headerFields->findChildren<QWidget*>())
                m_recordedStates.emplace_back(member, member->isEnabledTo(m_headerFields.get()));
        m_headerFields->setEnabled(false);
        m_list->setEnabled(true);
        m_list->refreshNode();
    } else {
        m_headerFields->setEnabled(true);
        for (const auto& [member, enabled] : m_recordedStates)
            member->setEnabled(enabled);
        m_list->setEnabled(false);
    }
}

void DocumentForm::showToolbars(bool shown) {
    m_headerBar->setVisible(shown);
    m_itemBar->setVisible(shown);
}

void DocumentForm::headerEntry(bool append) {
    options().hide();
    const bool allowed = append ? m_headerBar->recordadd() : m_headerBar->recordedit();
    if (!allowed || m_headerBar->ceditform) {
        options().show();
        refresh_stavke();
        if (!m_generation.lockNumberOnEdit && allowed && !append)
            grid().setFocus();
        return;
    }
    showToolbars(false);
    m_headerSave->show();
    m_headerPages->activate("Page2");
    m_headerBar->appendmod = append;
    readonly_page(false);
    QWidget* number = m_headerFields->findChild<QWidget*>("brojdokset1");
    if (number && !append && m_generation.lockNumberOnEdit)
        number->setEnabled(false);
    const QString focusName = append ? m_headerBar->addsetfocus : m_headerBar->editsetfocus;
    QWidget* first = focusName.isEmpty() ? getfrsttabindex(*m_headerFields) : findChild<QWidget*>(focusName);
    if (first)
        first->setFocus();
    refresh_stavke();
}

void DocumentForm::headerDone(bool) {
    readonly_page(true);
    m_headerPages->activate("Page1");
    grid().setFocus();
    showToolbars(true);
    m_headerBar->appendmod = false;
    m_headerSave->hide();
    if (m_generation.optionsFollowEntry)
        options().show();
}

void DocumentForm::itemEntry(bool append) {
    const bool allowed = append ? m_itemBar->recordadd() : m_itemBar->recordedit();
    if (m_generation.optionsFollowEntry)
        options().hide();
    if (!allowed || (m_itemBar->ceditform && !m_generation.entryAfterEditForm)) {
        options().show();
        calculate_all_stav();
        return;
    }
    if (append)
        refresh();
    showToolbars(false);
    m_itemBar->appendmod = append;
    m_headerPages->setEnabled(false);
    m_headerPages->activate("Page2");
    m_panel->show();
    m_items->setEnabled(false);
    m_itemSave->show();
    if (QWidget* first = getfrsttabindex(*m_panelFields))
        first->setFocus();
}

void DocumentForm::itemDone() {
    showToolbars(true);
    m_itemBar->appendmod = false;
    m_panel->hide();
    m_itemSave->hide();
    m_items->setEnabled(true);
    m_headerPages->setEnabled(true);
    if (m_generation.optionsFollowEntry)
        options().show();
    refresh_stavke();
}

bool DocumentForm::hotKey(const QKeyEvent& key) {
    // While a header or an item is entered the save bars have the keys.
    if (!m_itemBar->isVisible())
        return false;
    if (key.key() == Qt::Key_Escape)
        return TableForm::hotKey(key);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_C:
        copytoclipboard(m_items->hasFocus() || m_items->isAncestorOf(focusWidget()) ? m_itemAdapter.cursor().alias()
                                                                                    : QString());
        return true;
    case Qt::Key_N: m_itemBar->button("add").click(); return true;
    case Qt::Key_I: m_itemBar->button("edit").click(); return true;
    case Qt::Key_B: m_itemBar->button("delete").click(); return true;
    case Qt::Key_P: m_itemBar->recordprint(); return true;
    default: return false;
    }
}

} // namespace vestar
