#include "legacy/forms/record_form.h"

#include "legacy/dialogs/find_dialogs.h"
#include "legacy/forms/toolbars.h"
#include "platform/cursor/cursor.h"

#include <QVBoxLayout>

namespace vestar {

RecordForm::RecordForm(bool withToolbar) {
    auto* layout = new QVBoxLayout(this);
    if (withToolbar) {
        m_toolbar = std::make_unique<DataToolbar>();
        layout->addWidget(m_toolbar.get());
    }
}

RecordForm::~RecordForm() = default;

QVBoxLayout& RecordForm::column() const {
    return *static_cast<QVBoxLayout*>(layout());
}

void RecordForm::dropToolbar() {
    m_toolbar.reset();
}

void RecordForm::move(void (*step)(Cursor& rows, bool staysOnLast)) {
    if (Cursor* rows = records()) {
        step(*rows, nextStaysOnLast);
        refresh();
    }
}

void RecordForm::prvi() {
    move([](Cursor& rows, bool) { rows.first(); });
}

void RecordForm::predhodni() {
    move([](Cursor& rows, bool) { rows.previous(); });
}

void RecordForm::sljedeci() {
    move([](Cursor& rows, bool staysOnLast) {
        if (!staysOnLast || rows.position() + 1 < rows.count())
            rows.next();
    });
}

void RecordForm::zadnji() {
    move([](Cursor& rows, bool) { rows.last(); });
}

void RecordForm::filter() {
    if (Cursor* rows = records()) {
        filterRows(*rows);
        refresh();
    }
}

} // namespace vestar
