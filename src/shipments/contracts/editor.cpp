/*
 * Lays out the contract's pages and keeps the price matrix, its headings and the definition fields
 * in step with the cursors. Moves, reads, additions and control adjustments run the base class and
 * then showHeadings, which ends in showColumnDefinition, so that the ugo_col cursor finishes on
 * the column in m_column. standardTask turns ROW_NEW and ROW_DELETE into addLine and deleteLine.
 * defineColumn relies on that cursor and on m_column to decide whether a definition is missing and
 * which number it gets.
 */
#include "shipments/contracts/editor.h"

#include "data/texts/party_text.h"
#include "platform/cursor/cursor.h"

namespace vestar {
namespace {

constexpr int amountColumns = 10;

// The number counts from 1 and has to lie in 1 to 10, as it indexes the array unchecked: 1 gives
// iznos01, 10 gives iznos10.
const Number& amountColumn(int number) {
    const Number* amounts[amountColumns] = {&ugo_val.iznos01, &ugo_val.iznos02, &ugo_val.iznos03, &ugo_val.iznos04,
                                            &ugo_val.iznos05, &ugo_val.iznos06, &ugo_val.iznos07, &ugo_val.iznos08,
                                            &ugo_val.iznos09, &ugo_val.iznos10};
    return *amounts[number - 1];
}

// Gives the two-digit form in which col_num is stored and compared: 3 becomes "03", 10 stays "10".
QString columnNumber(int number) {
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

ContractServiceForm::ContractServiceForm()
    : Container("service"), lineBar({Command::pictured("cmdrowadd", "new", "Novi red matrice (Ctrl+N)")
                                         .titled("Novi red")
                                         .sending("ROW_NEW", {{"Alias", ugo_val.cursorAlias()}}),
                                     Command::pictured("cmdrowremove", "delete", "Brisanje reda matrice")
                                         .titled("Obriši red")
                                         .sending("ROW_DELETE", {{"Alias", ugo_val.cursorAlias()}})
                                         .asking(" Sigurni ste da želite obrisati red matrice ! ")}) {
    GridColumn lineNames = GridColumn(ugo_val.row_name).titled("").pixelsWide(80);
    lineNames.headerColour = QColor(128, 128, 128);
    std::vector<GridColumn> columns{lineNames};
    // The name column is already at index 0, so amount column n lands at index n; showHeadings
    // passes the same n to setHeaderCaption.
    for (int number = 1; number <= amountColumns; ++number)
        columns.push_back(GridColumn::editable(amountColumn(number)).titled(columnNumber(number)).pixelsWide(94));
    matrix.setColumns(std::move(columns));
    setContent(Column{Form{description}, matrix, lineBar,
                      Row{Form{columnName, columnRules, columnCode}, Form{lineName, lineRules, lineFormula}}});
}

ContractView::ContractView() {
    services.setPages({GridColumn(ugo_sta.tekst).titled("Opis usluge")}, service);
    const Item header =
        Column{Form{mark, date, customer, currency, Labelled{validFrom.caption(), validFrom, "do", validTo},
                    Labelled{"1 m3=", kgPerCubicMetre, "kg"}, Labelled{"1 Lm=", kgPerLoadingMetre, "kg"}, countries},
               note};
    pages.addPages({Page{"pghead", "Osnovni podaci", header}, Page{"pgostalo", "Ostali podaci", Stretch{}},
                    Page{"pgitem", "Pošiljke", services}});
    setContent(pages);
}

ContractServiceForm& ContractEditor::form() const {
    return viewAs<ContractView>().service;
}

void ContractEditor::postInit() {
    DocumentController::postInit();
    ContractServiceForm& service = form();
    service.matrix.afterRowColChange = [this] { showColumnDefinition(); };
    for (TextField* field : {&service.columnName, &service.columnRules, &service.columnCode})
        field->onEnter = [this] { defineColumn(); };
    // The first column shows the line's name, which is typed into its definition.
    service.lineName.onValueChanged = [this] {
        Cursor& lines = cursor(ugo_val);
        if (lines.hasRow())
            lines.set(ugo_val.row_name, cursor(ugo_row)[ugo_row.row_name]);
    };
}

void ContractEditor::move(const SourceRef& source, MoveTo where, bool onlyDependents) {
    // The base class has to move the cursors first, since the headings are read from the column
    // definitions of the service arrived at. The three overrides below keep the same order.
    DocumentController::move(source, where, onlyDependents);
    showHeadings();
}

bool ContractEditor::dataAdd(const SourceRef& source) {
    const bool added = DocumentController::dataAdd(source);
    showHeadings();
    return added;
}

bool ContractEditor::dataRead(const SourceRef& source, const Record& key) {
    const bool read = DocumentController::dataRead(source, key);
    showHeadings();
    return read;
}

void ContractEditor::adjustControls(const QString& action, const SourceRef& source) {
    DocumentController::adjustControls(action, source);
    showHeadings();
}

bool ContractEditor::standardTask(const Task& task) {
    if (task.name == "ROW_NEW")
        return addLine();
    if (task.name == "ROW_DELETE")
        return deleteLine();
    return DocumentController::standardTask(task);
}

bool ContractEditor::keyPress(QKeyCombination key) {
    // The shortcut applies only while the matrix lines are the active source; elsewhere the base
    // class gets the key. Here it counts as handled even if no line could be added.
    if (key == (Qt::CTRL | Qt::Key_N) && model().dataSource(ugo_val).is(activeAlias())) {
        execTask("ROW_NEW", {{"Alias", ugo_val.cursorAlias()}});
        return true;
    }
    return DocumentController::keyPress(key);
}

bool ContractEditor::addLine() {
    // A line needs a service to belong to, so without a service row dataAdd is not even called.
    if (!cursor(ugo_sta).hasRow() || !dataAdd(ugo_val))
        return false;
    ContractServiceForm& service = form();
    service.matrix.setUpdatedStatus(true, &service.matrix);
    service.matrix.refreshNode();
    service.matrix.setFocus();
    // Column 1 is the first amount; column 0 holds the line's name, which is typed below the grid.
    service.matrix.moveToCell(cursor(ugo_val).position(), 1);
    return true;
}

bool ContractEditor::deleteLine() {
    Cursor& lines = cursor(ugo_val);
    if (!lines.hasRow())
        return false;
    // Taken before the removal, while the cursor still stands on the line to be deleted. The line
    // above becomes current: deleting position 3 leads to 2, and deleting position 0 stays at 0.
    const int position = lines.position();
    model().removeRow(ugo_val);
    lines.moveTo(std::max(position - 1, 0));
    // The cursor was moved directly and not through move, so the line's definition in ugo_row is
    // brought along here.
    moveInChildren(ugo_val);
    ContractServiceForm& service = form();
    service.matrix.setUpdatedStatus(true, &service.matrix);
    service.matrix.refreshNode();
    return true;
}

void ContractEditor::showHeadings() {
    // The overrides that end here may run without a view, and then there is no grid for form() to
    // reach.
    if (!view())
        return;
    Grid& matrix = form().matrix;
    Cursor& columns = cursor(ugo_col);
    for (int number = 1; number <= amountColumns; ++number) {
        // A successful locate leaves the cursor on the definition, whose name is read next. The
        // loop thus drags the ugo_col cursor through the columns, and showColumnDefinition has to
        // set it again afterwards.
        const bool defined =
            columns.locate([&](const Record& row) { return row[ugo_col.col_num] == columnNumber(number); });
        const QString name = defined ? columns[ugo_col.col_name] : QString();
        matrix.setHeaderCaption(number, name.isEmpty() ? columnNumber(number) : name);
    }
    showColumnDefinition();
}

void ContractEditor::showColumnDefinition() {
    Grid& matrix = form().matrix;
    const QString field = matrix.activeField();
    // An active field iznos07 gives "07". On the name column m_column stays as it was, so the
    // definition fields keep showing the amount column entered last.
    if (field.startsWith(u"iznos"))
        m_column = field.right(2);
    Cursor& columns = cursor(ugo_col);
    // Past the last row the cursor has no row, which is how defineColumn recognises a column
    // without a definition. Otherwise this one caption is renewed, so a name just typed reaches
    // the grid at the next change of cell.
    if (!columns.locate([&](const Record& row) { return row[ugo_col.col_num] == m_column; }))
        columns.moveTo(columns.count());
    else if (const int shown = matrix.columnOf(amountColumn(m_column.toInt()).name); shown >= 0)
        matrix.setHeaderCaption(shown, columns[ugo_col.col_name].isEmpty() ? m_column : columns[ugo_col.col_name]);
    form().refreshNode();
}

void ContractEditor::defineColumn() {
    Cursor& columns = cursor(ugo_col);
    // A row under the cursor means the column is defined already. The base class's dataAdd is
    // called by name because the override would run showHeadings while the new row still lacks its
    // number: the search for m_column would fail and move the cursor off the row before the number
    // is set below.
    if (columns.hasRow() || !cursor(ugo_sta).hasRow() || !DocumentController::dataAdd(ugo_col))
        return;
    columns.set(ugo_col.col_num, m_column);
}

void ContractEditor::processNote(Note& note) {
    if (note.kind != Note::UpdateRuledObjects)
        return;
    const ContractView& view = viewAs<ContractView>();
    Cursor& contract = cursor(ugo_zagl);
    const Record& row = note.data;
    if (note.sender == &view.customer) {
        // A customer emptied or not found leaves no text behind.
        contract.set(ugo_zagl.tx_kupca.name, row.isEmpty() ? QString() : objectToNad(row));
    } else if (note.sender == &view.currency) {
        // An emptied currency takes its code and mark along; a chosen one without them leaves them as they were.
        if (row.isEmpty()) {
            contract.set(ugo_zagl.nid_val.name, QString());
            contract.set(ugo_zagl.kid_val.name, QString());
        }
        // An empty row has neither key, so the values cleared above stay cleared.
        if (row.has("sifra"))
            contract.set(ugo_zagl.nid_val.name, row.at("sifra"));
        if (row.has("kozn"))
            contract.set(ugo_zagl.kid_val.name, row.at("kozn"));
    }
}

} // namespace vestar
