#pragma once

#include "framework/controller/form_controller.h"

#include <source_location>

namespace vestar {

/// An older formset over a cursor that other forms have opened in the application's shared data session, such as a
/// DataPrintFormset's: it stores, reverts and hands back their changes, but adds, deletes, moves, searches and prints
/// nothing, and no operation of it waits for another.
///
///     struct PriceCheck : MemoryFormset {
///         PriceCheck() { setForms(new PriceList, new PriceFields); }
///     };
///     auto check = makeController<PriceCheck>();
///     check->parseParam({{"datasource", "ca__prices"}, {"StartMode", "DATAENTRY"}});
///
/// A concrete one gives setForms() its browse form, "frmbrowse", and its data form, "frmdata". Until it does, its one
/// form is "form1", captioned "Form1", and the start modes show or hide it whole. The parameters are its properties:
/// `datasource`, `StartMode` ("BROWSE", "DATAENTRY", "STEALTH" or none, which browses), `RetMode`, `AfterRetResMode`
/// and `caption`.
///
/// A list of aliases, apart by ";" or line breaks, comes as a SourceRef's alias, and the hooks hear it whole. A save
/// without one stores the changes of every cursor open in the shared session in one transaction, all or none; a
/// revert without one discards those of `datasource` alone, so that other screens keep theirs. An error inside an
/// operation is shown for two seconds as "DUVOZ ERROR kod=...", that step fails and the operation goes on.
class MemoryFormset : public FormController {
public:
    MemoryFormset();

    /// Then the start mode shows or hides the forms.
    void parseParam(const Record& parameters) override;
    /// Always true.
    bool setStartMode();
    QString dataSource() const;
    /// Null until setForms().
    QWidget* browseForm() const { return m_browse; }
    QWidget* dataForm() const { return m_data; }

    bool saveForm(const SourceRef& list = {}) override;
    bool revertForm(const SourceRef& list = {}) override;
    bool dataSave(const SourceRef& list) override;
    bool dataRevert(const SourceRef& list) override;
    /// Of `datasource` unless the request names another cursor; nothing without a current row.
    Record getData(const DataRequest& request) override;

protected:
    void setForms(QWidget* browse, QWidget* data);

private:
    QStringList listOf(const SourceRef& list, const QStringList& otherwise) const;
    bool step(const char* method, const std::function<bool()>& work,
              std::source_location where = std::source_location::current());

    QWidget* m_browse = nullptr;
    QWidget* m_data = nullptr;
};

} // namespace vestar
