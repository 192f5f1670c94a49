#pragma once

#include "app/editor/document_controller.h"
#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "master/partners/trader_block.h"
#include "shipments/contracts/tables.h"

namespace vestar {

/// One contracted service with its price matrix: a line for each `ugo_val` row, its name in the first column and its
/// ten amounts beside it, and beneath the grid the definitions of the column and of the line of the current cell.
struct ContractServiceForm : Container {
    ContractServiceForm();

    TextField description{ugo_sta.tekst};
    Grid matrix{ugo_val, {.name = "browsegrid1", .rows = 8, .localNavigation = true, .lockedColumns = 1}};
    CommandBar lineBar;
    TextField columnName{ugo_col.col_name, {.name = "col_name1"}};
    TextField columnRules{ugo_col.sel_rules,
                          {.name = "sel_rules1", .toolTip = "Format naredbi:\nPB:<start>-<end> ili PB:<pb1>,<pb2>"}};
    TextField columnCode{ugo_col.sifra, {.name = "sifra1"}};
    TextField lineName{ugo_row.row_name, {.name = "row_name1"}};
    TextField lineRules{ugo_row.sel_rules, {.name = "row_rules1"}};
    TextField lineFormula{ugo_row.calc_formula, {.name = "calc_formula1"}};
};

/// A contract's header, with a page "Ostali podaci" that holds nothing yet, and its services with their price matrices
/// in the item frame on "Pošiljke", as a shipment's editor has its consignments.
struct ContractView : EditorView {
    ContractView();

    TextField mark{ugo_zagl.ozn_ugo};
    TextField date{ugo_zagl.datum_ugo};
    PartnerIdField customer{ugo_zagl.id_kupca, "Kupac:"};
    TextField currency{ugo_zagl.cid_val, {.mask = "XXX", .format = "!"}};
    TextField validFrom{ugo_zagl.vrijedi_od};
    TextField validTo{ugo_zagl.vrijedi_do};
    TextField kgPerCubicMetre{ugo_zagl.volkg};
    TextField kgPerLoadingMetre{ugo_zagl.lademKg};
    TextField countries{ugo_zagl.cdrzlist};
    EditField note{ugo_zagl.napomena, {.lines = 4}};

    ContractServiceForm service;
    ItemFrame services{ugo_sta, {.name = "services", .editCaption = "Unos/ispravak", .listOpenWhileChanged = true}};
    PageFrame pages;
};

/// The editor of a contract: the customer's choice writes its party text, the currency's its numeric code and mark.
/// A service's matrix lines are added and deleted while the service is edited, each line with its definition, and
/// are stored with the service. The first entry into a column's definition on a column without one adds it.
class ContractEditor : public DocumentController {
public:
    void postInit() override;
    void move(const SourceRef& source, MoveTo where, bool onlyDependents = false) override;
    bool dataAdd(const SourceRef& source = {}) override;
    bool dataRead(const SourceRef& source, const Record& key) override;

protected:
    bool standardTask(const Task& task) override;
    bool keyPress(QKeyCombination key) override;
    void adjustControls(const QString& action, const SourceRef& source) override;
    void processNote(Note& note) override;

private:
    ContractServiceForm& form() const;
    bool addLine();
    bool deleteLine();
    /// Every amount column is headed by its definition's name, or by its number.
    void showHeadings();
    /// Puts the column definitions on that of the active amount column, or past the end.
    void showColumnDefinition();
    void defineColumn();

    QString m_column = "01"; ///< the number of the amount column that was entered last
};

} // namespace vestar
