#include "legacy/forms/record_form.h"

#include "legacy/controls/base_controls.h"
#include "legacy/dialogs/find_dialogs.h"
#include "legacy/forms/toolbars.h"
#include "legacy/shell_parts/main_form.h"
#include "platform/cursor/cursor.h"

#include <QEvent>
#include <QVBoxLayout>

namespace vestar {

RecordForm::RecordForm(bool withToolbar) {
    makeBaseForm(*this);
    auto* layout = new QVBoxLayout(this);
    if (!withToolbar)
        return;
    m_toolbar = std::make_unique<DataToolbar>();
    if (MainForm* main = mainForm()) {
        // The toolbar stays on the form, hidden, so that a form set's toolbar still finds the set that holds it.
        m_toolbar->setParent(this);
        m_toolbar->hide();
        m_commandBar = main->cbm.addCommandBar(*m_toolbar);
    }
    layout->addWidget(shownBar());
}

RecordForm::~RecordForm() = default;

QToolBar* RecordForm::shownBar() const {
    if (m_commandBar)
        return m_commandBar.get();
    return m_toolbar.get();
}

bool RecordForm::event(QEvent* event) {
    if (event->type() == QEvent::Show && !std::exchange(m_looked, true))
        applyBaseLookWithin(*this);
    if (m_commandBar && event->type() == QEvent::WindowActivate)
        m_commandBar->setAvailable(true);
    else if (m_commandBar && event->type() == QEvent::WindowDeactivate)
        m_commandBar->setAvailable(false);
    return QDialog::event(event);
}

QVBoxLayout& RecordForm::column() const {
    return *static_cast<QVBoxLayout*>(layout());
}

void RecordForm::dropToolbar() {
    m_commandBar.reset();
    m_toolbar.reset();
}

void RecordForm::move(void (*step)(Cursor& rows)) {
    if (Cursor* rows = records()) {
        step(*rows);
        refresh();
    }
}

void RecordForm::prvi() {
    move([](Cursor& rows) { rows.first(); });
}

void RecordForm::predhodni() {
    move([](Cursor& rows) { rows.previous(); });
}

void RecordForm::sljedeci() {
    move([](Cursor& rows) { rows.next(); });
}

void RecordForm::zadnji() {
    move([](Cursor& rows) { rows.last(); });
}

void RecordForm::filter() {
    if (Cursor* rows = records()) {
        filterRows(*rows);
        refresh();
    }
}

} // namespace vestar
