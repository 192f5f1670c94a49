#include "legacy/controls/check_combo.h"

#include "platform/cursor/cursor.h"

#include <QMenu>

namespace vestar {

namespace {
const QString separator = "|";
}

CheckCombo::CheckCombo(FieldSource source, const Cursor* rows, FieldOptions options)
    : ComboField(std::move(source), {}, options), m_rows(rows) {
    setFixedWidth(140);
}

CheckCombo::~CheckCombo() = default;

void CheckCombo::showPopup() {
    if (!m_rows || !m_rows->has("zValue") || !isEditable())
        return;
    QStringList chosen;
    for (const QString& part : value().text().split(separator))
        chosen << part.trimmed();
    m_menu = std::make_unique<QMenu>(this);
    for (const Record& row : m_rows->rows()) {
        const QString text = row.value("zValue").text().trimmed();
        QAction* entry = m_menu->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(chosen.contains(text));
        QObject::connect(entry, &QAction::triggered, this, [this] { ticked(); });
    }
    m_menu->popup(mapToGlobal(rect().bottomLeft()));
}

void CheckCombo::ticked() {
    QStringList marked;
    for (const QAction* entry : m_menu->actions())
        if (entry->isChecked())
            marked << entry->text();
    const QString joined = marked.isEmpty() ? QString("All") : marked.join(separator);
    setValue(joined);
    setToolTip(QString(joined).replace(separator, " AND "));
}

} // namespace vestar
