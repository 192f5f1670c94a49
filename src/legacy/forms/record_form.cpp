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

void RecordForm::prvi() {
    if (Cursor* rows = records()) {
        rows->first();
        refresh();
    }
}

void RecordForm::predhodni() {
    if (Cursor* rows = records()) {
        rows->previous();
        refresh();
    }
}

void RecordForm::sljedeci() {
    if (Cursor* rows = records()) {
        if (!nextStaysOnLast || rows->position() + 1 < rows->count())
            rows->next();
        refresh();
    }
}

void RecordForm::zadnji() {
    if (Cursor* rows = records()) {
        rows->last();
        refresh();
    }
}

void RecordForm::filter() {
    if (Cursor* rows = records()) {
        filterRows(*rows);
        refresh();
    }
}

} // namespace vestar
