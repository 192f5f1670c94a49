#include "legacy/forms/older_document_form.h"

#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/devlib/sql_cursors.h"
#include "framework/messages/messages.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/init_string.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/expression/scope.h"
#include "platform/sql/select.h"

#include <QRegularExpression>

namespace vestar {
namespace {

const QString copyTip = "Kopiraj stavke dokumenta u memoriju";
const QString pasteTip = "Upiši kopirane stavke u dokument";

// The movements of one warehouse document with their products; the values are bound.
const QString documentItems =
    "SELECT prometna.*, proizvod.naziv AS naziv_robe, proizvod.tarifa AS pr_tar, proizvod.porez AS pr_por, "
    "9 AS malop_ FROM robprom prometna LEFT JOIN proizvod ON prometna.barkod = proizvod.barkod "
    "WHERE prometna.sifrasklad = ?sifrasklad AND prometna.ozndok = ?ozndok AND prometna.brojdok = ?brojdok";

QStringList topLevelItems(const QString& clause) {
    QStringList items;
    QString item;
    int depth = 0;
    for (const QChar character : clause) {
        depth += character == u'(' ? 1 : character == u')' ? -1 : 0;
        if (character == u',' && depth == 0) {
            items << item;
            item.clear();
        } else {
            item += character;
        }
    }
    items << item;
    return items;
}

} // namespace

Record calculateOver(const Cursor& rows, const QString& clause) {
    static const QRegularExpression aggregate(R"(^\s*(SUM|AVG|MIN|MAX|CNT|COUNT)\s*\((.*)\)\s+TO\s+(\w+)\s*$)",
                                              QRegularExpression::CaseInsensitiveOption);
    Record results;
    const QList<Record> all = rows.rows();
    for (const QString& item : topLevelItems(clause)) {
        if (item.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch match = aggregate.match(item);
        if (!match.hasMatch())
            throw Error("Izraz izračuna nije ispravan: " + item.trimmed());
        const QString function = match.captured(1).toUpper();
        const QString expression = match.captured(2).trimmed();
        if (function == "CNT" || function == "COUNT") {
            results.set(match.captured(3), qint64(all.size()));
            continue;
        }
        std::optional<Decimal> total, least, most;
        for (const Record& row : all) {
            const Decimal value = evaluate(expression, Variables(row)).number();
            total = total.value_or(Decimal()) + value;
            least = least && *least < value ? *least : value;
            most = most && value < *most ? *most : value;
        }
        Value result = Decimal();
        if (function == "SUM" && total)
            result = *total;
        else if (function == "AVG" && total)
            result = *total / Decimal(qint64(all.size()));
        else if (function == "MIN" && least)
            result = *least;
        else if (function == "MAX" && most)
            result = *most;
        results.set(match.captured(3), result);
    }
    return results;
}

OlderDocumentForm::OlderDocumentForm(DataCursor& headers, DataCursor& items, const LegacyUser* user,
                                     LookupRequest lookup)
    : DocumentForm(headers, items, user, std::move(lookup),
                   {.itemsFollowHeader = false,
                    .requeryItems = false,
                    .lockNumberOnEdit = false,
                    .entryAfterEditForm = true,
                    .optionsFollowEntry = false,
                    .gridEnhancement = false}) {
    setObjectName("onetomany_v2");
    calctotal = false;
    totalBox();

    Button& copy = tool_stav().button("copy");
    copy.setToolTip(copyTip);
    // The toolbar's own right click on it does nothing.
    copy.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&copy, &QWidget::customContextMenuRequested, this, [this] { copyOrPaste(); });
}

void OlderDocumentForm::calculate_all_stav(const QString& pcalculateparam) {
    if (pcalculateparam.trimmed().isEmpty())
        return;
    Cursor& items = itemAdapter().cursor();
    const int position = items.position();
    m_totals = calculateOver(items, pcalculateparam);
    if (m_totals.has("ukupno"))
        totalBox().setValue(m_totals.at("ukupno"));
    if (!items.isEmpty())
        items.moveTo(position);
    else
        items.last();
}

void OlderDocumentForm::replace_redbr(const QString& cfild_red_br) {
    Cursor& rows = itemAdapter().cursor();
    if (cfild_red_br.trimmed().isEmpty() || !rows.has(cfild_red_br))
        return;
    notify("Upis rednog broja ... ");
    const int position = rows.position();
    const bool unwritten = !rows.hasRow() || rows.state() == RowState::New;
    for (int row = 0; row < rows.count(); ++row)
        rows.assignAt(row, {{cfild_red_br, row + 1}});
    if (unwritten || !rows.moveTo(position))
        rows.last();
}

void OlderDocumentForm::showLoaded(bool loaded) {
    past_ = loaded;
    Button& copy = tool_stav().button("copy");
    copy.setStyleSheet(loaded ? "background: rgb(0, 0, 255);" : "background: rgb(236, 233, 216);");
    copy.setToolTip(loaded ? pasteTip : copyTip);
}

void OlderDocumentForm::copyOrPaste() {
    if (past_) {
        if (o_copy && copyPaste())
            o_copy(*copyPaste());
        else if (!o_copy)
            tell("Obrazac o_copy nije ugrađen.", Question::Icon::Warning, "Pazite");
        showLoaded(false);
        return;
    }
    if (itemAdapter().cursor().alias().compare("vodjava", Qt::CaseInsensitive) != 0)
        copyDocument();
    else
        copyWriteOff();
}

void OlderDocumentForm::markRetail(Cursor& rows) {
    for (int row = 0; row < rows.count(); ++row) {
        const QueryResult warehouse =
            db().query(Sql("SELECT malop_ FROM skladist WHERE sifrasklad = ?", {rows.at(row).value("sifrasklad")}));
        const bool retail = !warehouse.rows.isEmpty() && warehouse.records().front().value("malop_").logical();
        rows.assignAt(row, {{"malop_", retail ? 1 : 0}});
    }
    rows.first();
}

void OlderDocumentForm::copyDocument() {
    const Cursor& header = cursor();
    if (!header.hasRow())
        return;
    talk(true);
    creCursor(m_clipboard, documentItems, "copy_paste",
              {{"sifrasklad", header.value("sifrasklad")},
               {"ozndok", header.value("ozndok")},
               {"brojdok", header.value("brojdok")}});
    Cursor& copied = *copyPaste();
    const Record& first = copied.hasRow() ? copied.row() : copied.blankRow();
    announceCopy(copied, " Dokument " + first.value("sifrasklad").text().trimmed() + "-" +
                             first.value("ozndok").text().trimmed() + "-" + first.value("brojdok").text().trimmed() +
                             " je kopiran ! ");
}

void OlderDocumentForm::copyWriteOff() {
    Cursor& note = itemAdapter().cursor();
    talk(true);
    creCursor(m_clipboard, documentItems, "copy_paste", {{"sifrasklad", "XXX"}, {"ozndok", "XX"}, {"brojdok", "XXXX"}});
    Cursor& copied = *copyPaste();
    // A query without rows cannot tell that the retail mark is a number.
    std::vector<ColumnSpec> columns = copied.columns();
    for (ColumnSpec& column : columns)
        if (column.name.compare("malop_", Qt::CaseInsensitive) == 0)
            column = ColumnSpec{"malop_", ColumnType::Integer};
    copied.restructure(columns);
    for (const Record& row : note.rows())
        copied.append({{"sifrasklad", row.value("sk_odj")},
                       {"barkod", row.value("barkod")},
                       {"izlaz", row.value("kolicina")},
                       {"tipdok", "OD"},
                       {"naziv_robe", row.value("naziv")}});
    note.first();
    const Record& first = copied.rows().value(0, copied.blankRow());
    announceCopy(copied, " Odjava " + first.value("sifrasklad").text().trimmed() + "-" +
                             (note.hasRow() ? note.value("br_odj").text().trimmed() : QString()) + " je kopirana ! ");
}

void OlderDocumentForm::announceCopy(Cursor& copied, const QString& message) {
    markRetail(copied);
    talk(false);
    if (copied.isEmpty()) {
        dialog(" Dokument nema stavaka ! ", " Poruka ", {"   Ok   "});
        return;
    }
    showLoaded(true);
    dialog(message, " Poruka ", {"   Ok   "});
}

} // namespace vestar
