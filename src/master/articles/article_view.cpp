/*
 * Lays out the form for one article: names, catalogue, origin, unit and customs tariff. The small
 * helpers build fields from the declared columns, so captions come from the schema. The
 * catalogue's choices are loaded through a component that may not be installed, and the view works
 * without them.
 */
#include "master/articles/article_view.h"

#include "framework/controller/controller.h"
#include "outside/catalogue/tables.h"

namespace vestar {
namespace {

QWidget* withColon(const DeclaredColumn& column, FieldOptions options = {}) {
    // The options are a by-value copy; their caption is overwritten by the column's own with a
    // colon added, so a caption passed in has no effect.
    options.caption = QString(column.options().caption) + ':';
    return field(column, options);
}

QWidget* factor(const Number& column, const QString& toolTip) {
    // The mask leaves seven digits before the decimal point and six after it.
    return field(column, {.toolTip = toolTip, .mask = "9999999.999999", .format = "Z"});
}

} // namespace

QList<Choice> catalogueChoices() {
    // The list starts with an empty choice, so the field can stay unset. It is also the only
    // choice when the component is not installed or its reload fails.
    QList<Choice> choices{""};
    const ComponentRef source{"catalogue"};
    const Component data = source.isInstalled() ? source.create() : nullptr;
    // The rows are requested only after the reload reports success. The null test comes first
    // because `data` is null without the component.
    if (data && data->execTask("RELOAD", {{"forcefill", true}})) {
        const Record rows = data->getData({.mode = DataRequest::Mode::RowSet});
        // Each choice shows the description, opis, and carries the code, sifra, as its value.
        for (const Value& row : rows.values())
            choices.emplaceBack(row.record()[catalogue.opis], row.record()[catalogue.sifra]);
    }
    return choices;
}

ArticleView::ArticleView() {
    // Here `catalogue` is the view's own field; it hides the table of the same name that
    // catalogueChoices() reads. It gets its choices once, when the view is built.
    catalogue.setItems(catalogueChoices());
    const FieldOptions name{.width = 60};
    setScrollingContent(Form{
        withColon(articles.articlecode), withColon(articles.suppliername, name), Row{catalogue, link},
        withColon(articles.hr_name, name), withColon(articles.orig_name, name), origin,
        Row{unit, factor(articles.nettomasscoef, "Težina po jedinici mjere.")}, new Separator,
        "TARIC / Kombinirana nomenklatura",
        Row{withColon(articles.commodcode), withColon(articles.mrscode, {.mask = "9999"})},
        withColon(articles.tariffname, name),
        Row{supplementaryUnit,
            factor(articles.sumeacoef, "Količina po jedinici komercijalne mjere. Koeficijent za preračun iz fakturne "
                                       "količine u količinu po dodatnoj jedinici mjere.")}});
}

} // namespace vestar
