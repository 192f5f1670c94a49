/*
 * Joins the article list, the editor view and the data model in one factory, and runs the file
 * export and import that start from the list. An export asks for a scope and format, requests the
 * file from the component linked as "export" and saves it. An import reads a file, completes and
 * matches its rows, shows them for approval and stores those that were kept. One ArticleImport
 * does both the matching and the storing, so both compare with the same set of stored articles.
 */
#include "master/articles/articles.h"

#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "master/articles/article_file.h"
#include "master/articles/article_view.h"
#include "master/articles/dialogs.h"
#include "master/articles/import_preview.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/sql/batch.h"
#include "platform/values/format.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

struct ArticleModel : Model {
    using Model::Model;

    // Without a scheme this is an ordinary read. With one, the answer is a file in `data`, or an
    // empty record when exported() gives none, as it does for an unknown scheme.
    Record getData(const DataRequest& request) override {
        if (request.scheme.isEmpty())
            return Model::getData(request);
        const auto file = exported(request);
        return file ? Record{{"data", *file}} : Record();
    }

private:
    std::optional<QByteArray> exported(const DataRequest& request) const {
        const QString scheme = request.scheme.toLower();
        // This scheme writes the rows that the cursor already holds, so the article must have been
        // read first. The other two query the database themselves.
        if (scheme == "article")
            return articleFile(request.format, articles.cursorAlias(), cursor().columns(), cursor().rows());
        if (scheme != "supplier" && scheme != "catalogue")
            return std::nullopt;

        const Text& owner = scheme == "supplier" ? articles.suppliername : articles.catalogueid;
        const QString chosen = request.options.value(owner.name).text();
        // The name counts both as given and trimmed: for "ABC " the articles under "ABC" are found
        // too. Articles with the same code follow each other by `uq_id`.
        const auto rows = select(articles)
                              .where(isIn(owner, {chosen.trimmed(), chosen}))
                              .orderBy(articles.articlecode)
                              .orderBy(articles.uq_id)
                              .rows(db());
        return articleFile(request.format, importedArticles.cursorAlias(), articleFileColumns(), rows);
    }
};

void warn(const QString& headline, const QStringList& details) {
    tell(listedUnder(headline, details), Question::Icon::Warning);
}

struct ArticleList : BrowserController {
    bool exportForm(const SourceRef&, const Record&) override {
        const Component exporter = links().obtain("export");
        // The row test comes first, so nothing is read when the list has no current row. The read
        // fills the exporter's own cursor, which gives the dialog its starting values and later
        // the "Article" file its content.
        const bool hasCurrent = cursor().hasRow() && exporter->dataRead({}, getObjId()) && exporter->cursor().hasRow();
        const Record current = hasCurrent ? exporter->cursor().row() : articles.blankRow();
        const auto choice = askExportChoice(
            {.supplierName = current[articles.suppliername], .catalogueId = current[articles.catalogueid]});
        if (!choice)
            return true;
        // Only this scope needs a current article; the other two work from an empty list as well,
        // which is why the dialog opens in any case.
        if (choice->scope == ExportChoice::Scope::Article && !hasCurrent) {
            tell("Nije odabran nijedan artikal.");
            return false;
        }
        // Scope counts from 1, so Supplier (2) takes schemes[1]. The order must stay that of the
        // enum.
        const QStringList schemes{"Article", "Supplier", "Catalogue"};
        const Record file = exporter->getData(
            {.format = choice->format,
             .scheme = schemes[int(choice->scope) - 1],
             .options = {{articles.suppliername, choice->supplierName}, {articles.catalogueid, choice->catalogueId}}});
        saveAs(choice->format, file.at("data").bytes());
        return true;
    }

    bool importForm(const SourceRef&, const Record&) override {
        const auto choice = askImportChoice();
        if (!choice)
            return true;
        const ArticlesRead file = readArticleFile(choice->filePath, choice->format);
        if (file.rows.isEmpty()) {
            warn("Iz datoteke nije učitan nijedan artikal.", file.problems);
            return false;
        }
        if (!file.problems.isEmpty())
            warn("Datoteka nije učitana u cijelosti.", file.problems);

        const ArticleImport import(*choice);
        const QList<Record> approved = approveImport(import.prepare(file.rows));
        // Rows succeed or fail one by one: if 2 of 10 approved rows fail, the other 8 stay stored
        // although the result is false.
        if (const Unstored unsaved = import.store(approved); !unsaved.isEmpty()) {
            tell(unsaved.toldUnder("Ovi artikli nisu snimljeni:"), Question::Icon::Warning);
            return false;
        }
        // Nothing is approved when the preview was cancelled or each row was left out; then the
        // import ends without a message.
        if (!approved.isEmpty())
            notify(QString("Snimljeno artikala: %1. Osvježite popis da ih vidite.").arg(approved.size()), 4s);
        return true;
    }
};

struct ArticleFactory : StandardFactory {
    ArticleFactory() : StandardFactory(articles, "Artilkli", {articles.articlecode}) {
        viewer()
            .controlledBy<ArticleList>()
            .commands({"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdreload", "|", "cmdexport", "|",
                       "cmdimport"})
            .columns({articles.articlecode, articles.hr_name, articles.suppliername, articles.commodcode,
                      articles.meadesc, articles.catalogueid});
        editor().shownIn<ArticleView>();
        data().modelledBy<ArticleModel>();
    }
};

} // namespace

void installArticles(Registry& registry) {
    registry.addTables({&articles});
    registry.addFactory<ArticleFactory>("articles");
}

} // namespace vestar
