#pragma once

#include "app/editor/document_controller.h"

#include <array>

namespace vestar {

class SourceInvoiceModel;
struct SourceInvoiceView;
class TextField;

/// The editor of one source invoice in a SourceInvoiceView: the rules that keep a line's amount, masses and factors in
/// step while it is typed, the header's totals over the lines, the warnings before a save, and the article catalogue,
/// which fills a line by its code and learns from every line saved here.
///
/// "AUTOGEN" takes an imported invoice (`data`, with `importscope` "INVOICE" or "ITEM") into the open one and leaves
/// it unsaved; "INVOICE" also replaces the header's values and finds the parties by tax number in the partners.
class SourceInvoiceEditor : public DocumentController {
public:
    SourceInvoiceEditor();

    /// Straight after "NEW", makes the new invoice a copy of the one handed over as "SELF": no number, unlocked,
    /// with no creator yet, and all its lines.
    bool importForm(const SourceRef& source, const Record& handOver) override;
    bool exportForm(const SourceRef& source = {}, const Record& parameter = {}) override;

protected:
    bool beforeSave(const SourceRef& source) override;
    void afterSave(const SourceRef& source, bool succeeded) override;
    void itemsChanged(const SourceRef& items) override;
    void processNote(Note& note) override;

private:
    SourceInvoiceModel& invoice() const;
    SourceInvoiceView& form() const;
    Cursor& head() const;
    Cursor& line() const;

    bool autogen(const Record& parameter);
    void takeTotals(bool withMass);
    void fillFromArticle(const Record& lookedUp);
    /// What a quantity gives through a factor per unit, and what gives that factor: the net mass, and the quantity
    /// in the supplementary unit.
    struct Measure {
        const Number& amount;
        const Number& factor;
        TextField& measured;
        TextField& perUnit;
    };
    std::array<Measure, 2> measures() const;
    void followQuantity();
    void followMeasure(const Measure& measure);
    void teachCatalogue();
};

} // namespace vestar
