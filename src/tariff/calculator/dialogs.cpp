/*
 * Shows the calculator's two modal windows and its passing warnings. Each question turns into a
 * number field whose name is also the key under which its answer is found when the window closes.
 * Warnings are remembered per record number, so aboutRow has to be called before the warnings for
 * a row are raised.
 */
#include "tariff/calculator/dialogs.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "platform/environment/prompts.h"

#include <QLabel>

namespace vestar {
namespace {

// Describes the rows of the list of kinds, which is filled in the dialog's own session.
struct KindList : Layout {
    KindList() : Layout("c_vrb", "c_vrb") {}
    Text oznaka{this, "oznaka", 20, {.caption = "Oznaka"}};
    Text opis{this, "opis", 80, {.caption = "Opis"}};
};

const KindList c_vrb;

// The unit code decides the decimals: two, none, or three for any unit not listed. Each mask is 11
// characters long, so more decimals leave fewer whole digits.
QString inputMask(const QString& unit) {
    static const QStringList twoDecimals{"34", "13"};
    static const QStringList whole{"11", "45", "46", "67", "88", "60"};
    return twoDecimals.contains(unit) ? "99999999.99" : whole.contains(unit) ? "99999999999" : "9999999.999";
}

TextField* baseField(const BaseQuestion& question) {
    auto* field = new TextField(ColumnSpec{question.name, ColumnType::Number, 14, 3},
                                {.caption = question.label, .mask = inputMask(question.unit), .width = 14});
    field->assign(question.value);
    // Zero passes the check, a negative base does not.
    field->dataValid = [field](const Record&) { return field->value().number() >= 0; };
    return field;
}

/// Each box is a form of its own, yet the fields are to stand under one another.
void alignCaptions(const QWidget& dialog) {
    QList<QLabel*> captions = dialog.findChildren<QLabel*>();
    // Only a label with a buddy is the caption of a field; others must not affect the width.
    captions.removeIf([](const QLabel* label) { return !label->buddy(); });
    int widest = 0;
    for (const QLabel* caption : std::as_const(captions))
        widest = std::max(widest, caption->sizeHint().width());
    for (QLabel* caption : std::as_const(captions))
        caption->setMinimumWidth(widest);
}

} // namespace

QString CalculatorWindows::chooseProductKind(const QList<ProductKind>& kinds) {
    DialogForm dialog("Podaci o proizvodu");
    Cursor& list = dialog.session().create(c_vrb);
    for (const ProductKind& kind : kinds)
        list.append({{c_vrb.oznaka, kind.code}, {c_vrb.opis, kind.description}});
    // Makes the first kind the preselected one, which is returned if the operator closes the
    // window without moving.
    list.first();

    Grid grid{c_vrb, {.name = "grid1"}};
    grid.setColumns({c_vrb.oznaka, GridColumn(c_vrb.opis).wide(50)});
    grid.onActivated = [&] { dialog.accept(); };
    dialog.setContent(grid);
    dialog.addAcceptButton("Odaberi");
    grid.bindControls();
    grid.setFocus();
    // However the window is closed, the current row is the choice.
    dialog.run();
    return list[c_vrb.oznaka];
}

void CalculatorWindows::askBases(QList<BaseQuestion>& questions) {
    std::vector<Item> boxes;
    for (const BaseQuestion& question : std::as_const(questions)) {
        if (!question.asked)
            continue;
        // A heading opens a new box, and a question without one joins the last box. The first
        // question asked must therefore have a heading, or there would be no box to add to.
        if (!question.heading.isEmpty())
            boxes.push_back(Box{question.heading, Form{}});
        boxes.back().parts.front().parts.emplace_back(baseField(question));
    }

    DialogForm dialog("Unos osnovica za obračun");
    dialog.setContent(Column(boxes));
    // Has to come after setContent, because it searches the dialog for labels that exist already.
    alignCaptions(dialog);
    dialog.addAcceptButton("Snimi", "cmdsave");
    Record answers;
    if (!dialog.run(answers))
        return;
    // A question that was not asked has no field among the answers and falls back to the value it
    // had.
    for (BaseQuestion& question : questions)
        question.value = answers.value(question.name, question.value).number();
}

// Repeats are recognised by the exact text, so the same message with another currency in it is
// shown.
void CalculatorWindows::warn(const QString& text) {
    QStringList& told = m_told[m_recno].texts;
    if (told.contains(text))
        return;
    told << text;
    notify(text, std::chrono::seconds(3));
}

void CalculatorWindows::aboutRow(int recno, const QString& inputs) {
    m_recno = recno;
    // A new entry has empty inputs. Any change of the inputs drops the texts told so far, so a
    // warning that still holds is shown again for the new currency or tariff number.
    if (Told& told = m_told[recno]; told.inputs != inputs)
        told = {inputs, {}};
}

} // namespace vestar
