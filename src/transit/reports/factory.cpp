/*
 * Turns descriptions of specifications into parameter windows and printed reports. Each registered
 * id gets a form whose view builds its fields from the description. When it is printed, the
 * controller looks the description up again by the job's id, runs its query with the entered
 * parameters and puts the resulting cursors into the session for the template. After printing they
 * are closed again.
 */
#include "transit/reports/factory.h"

#include "app/parameters/parameter_form.h"
#include "app/printing/print_controller.h"
#include "app/screens.h"
#include "transit/declaration/tables.h"
#include "transit/reports/selections.h"
#include "transit/reports/specifications.h"

namespace vestar {
namespace {

class SpecificationView : public ParameterView {
public:
    explicit SpecificationView(const Specification* specification) {
        std::vector<Item> lines{specification->dates == Specification::Dates::Period
                                    ? period(specification->datesCaption)
                                    : Labelled{specification->datesCaption, endDate}};
        for (const ReportFilter& filter : specification->filters)
            lines.emplace_back(fieldOf(filter));
        if (specification->hasSpreadsheet)
            setFields(Form(lines), specification->rows);
        else
            setFields(Form(lines));
    }

private:
    QWidget* fieldOf(const ReportFilter& filter) {
        auto* list = new ComboField(filter.parameter, filter.choices(parameters()),
                                    {.caption = filter.caption, .width = filter.allowsTyping ? 35 : 0});
        if (filter.allowsTyping)
            list->allowTyping();
        // The handler keeps a reference to the filter, so the description has to outlive the
        // window. The ones from findSpecification do, as they sit in a static vector.
        list->onEnter = [this, list, &filter] { list->setItems(filter.choices(parameters())); };
        return list;
    }
};

/// One row, under the alias of the rows with "para" added.
Cursor parameterCursor(const Specification& specification, const Record& parameters) {
    // Only the dates and the parameters of the specification's own filters become columns. For
    // specdebtgrn that gives startdate, enddate and guarefnum under "curspecdebtgrnpara". The
    // alias matches that of the rows only as long as each query names its cursor "cur" plus the
    // id.
    std::vector<ColumnSpec> columns{specificationParameters.startdate, specificationParameters.enddate};
    for (const ReportFilter& filter : specification.filters)
        columns.push_back(filter.parameter);
    Cursor chosen("cur" + specification.id + "para", columns);
    chosen.append(parameters);
    return chosen;
}

class SpecificationPrinter : public PrintController {
    void beforePrint(PrintJob& job) override {
        const Specification* specification = findSpecification(job.idObr);
        if (!specification)
            return PrintController::beforePrint(job);
        const Cursor rows = specification->rows(job.reportPara);
        job.startSelect = rows.alias();
        open(rows);
        open(parameterCursor(*specification, job.reportPara));
        // The totals are worked out from the rows already fetched, so both cursors show the same
        // state of the data.
        if (specification->totals)
            open(specification->totals(rows));
    }

    void afterPrint(const PrintJob&) override {
        // The list is emptied before the closing starts, so the next print begins with none and no
        // alias is closed twice.
        for (const QString& alias : std::exchange(m_opened, {}))
            session().close(alias);
    }

    void open(const Cursor& rows) { m_opened << session().put(rows).alias(); }

    QStringList m_opened;
};

struct TransitReportsFactory : StandardFactory {
    TransitReportsFactory() : StandardFactory("NCTS") {
        printer().from({tableSource(gdhead), itemSource(gditem, gdhead)});
        addSpecifications(*this, {"speccarrier", "specnotwrtoff", "specrefou", "specdestco", "specdebtgrn"});
    }
};

} // namespace

void addSpecifications(StandardFactory& factory, const QStringList& ids) {
    factory.printer().controlledBy<SpecificationPrinter>();
    for (const QString& id : ids) {
        // Each id must name an existing specification, since its caption is read at once. The
        // print form is the id in capitals, such as SPECREFOU, which the printer's lookup turns
        // back into specrefou.
        const Specification* specification = findSpecification(id);
        factory.addParameterForm(id, specification->caption, id.toUpper()).shownIn<SpecificationView>(specification);
    }
}

void installTransitReports(Registry& registry) {
    registry.addFactory<TransitReportsFactory>("nctsreports");
}

} // namespace vestar
