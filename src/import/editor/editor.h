#pragma once

#include "app/editor/document_controller.h"

namespace vestar {

class ImportDeclarationModel;
struct ImportHeaderView;

/// The editor of one import declaration, in an ImportHeaderView. It keeps the numbers of the items and invoice lines
/// and the header's totals in step, works out again whatever a typed value changes (a line's masses and net amount,
/// an item's values and taxes, the shares of the header's costs, the rate of the invoice currency), and takes the
/// choice of the TARIC browser into the item.
class ImportDeclarationEditor : public DocumentController {
public:
    ImportDeclarationEditor();

    bool addForm(const SourceRef& source = {}) override;
    /// Straight after the task NEW, makes the new declaration a copy of the one handed over as "AISGD", with all its
    /// items and invoice lines, and leaves it unsaved. Either way the invoice currency then takes today's rate.
    /// Refused, with a message, when it would replace the operator's work.
    bool importForm(const SourceRef& source, const Record& handOver) override;

protected:
    void afterAdd(const SourceRef& source, bool succeeded) override;
    void afterEdit(const SourceRef& source, bool succeeded) override;
    void afterSave(const SourceRef& source, bool succeeded) override;
    void afterDelete(const SourceRef& source, bool succeeded) override;
    void processNote(Note& note) override;

private:
    ImportDeclarationModel& declaration() const;
    ImportHeaderView& form() const;

    Findings check(CheckScope scope);
    /// Numbers the items and gives the header their count, goods value and packages, and with `mass` their gross mass.
    void adjustItemTotals(bool mass);
    void numberInvoiceLines();
    /// "Sažimanje": the items made again of the invoice lines.
    bool compact();

    void ruledObjects(Note& note);
    void valueChanged(Note& note);
    void lookupContext(Note& note);
    void taricChoice(Note& note);

    void takeArticle(Record data);
    void followQuantity();
    void followNetMass();
    void takeTodaysRate();
    /// Spreads again every header cost other than 0 whose currency is one of these.
    void respreadCostsIn(const QStringList& currencies);
    void dateChanged();
    void updateArticleData();

    void copy(const Record& original);

    QString m_invoiceCurrency; ///< the one whose rate the header holds
    bool m_justStarted = false;
};

} // namespace vestar
