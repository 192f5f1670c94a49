/*
 * Asks the components of the printing modules what they would print, then renders the matching
 * forms to PDF and gathers the problems met. The offers are caught by a controller linked where
 * the print manager would be. After that, the rows of the table obrasci are walked, and each
 * wanted form is printed from its offers or, without any, from the listed documents. Collecting
 * must be complete before the first form is printed, because the choice between the two depends on
 * it.
 */
#include "support/every_form.h"

#include "app/printing/print_controller.h"
#include "app/printing/print_manager.h"
#include "app/printing/tables.h"
#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"

namespace vestar {
namespace {

// Enough for every message of the sample office, of which each kind prints its own forms.
constexpr int rowsOfAList = 100;

class FormPrinter {
public:
    explicit FormPrinter(const QString& folder) : m_folder(folder) {}

    QStringList run(const QRegularExpression& wanted) {
        for (const ComponentRef& component : componentsOfPrintingModules())
            collectFrom(component);
        for (const Record& form : manager()[obrasci].rows()) {
            if (form[obrasci.id_obr].contains(wanted))
                printForm(form[obrasci.id_obr]);
        }
        // The opposite check: an offered id without a row in the table is not reached by the loop
        // above.
        for (const PrintOffer& offer : m_offers) {
            if (offer.formId.contains(wanted) && !manager()[obrasci].seek(obrasci.id_obr, offer.formId))
                m_problems << offer.formId + ": offered, but not in the table obrasci";
        }
        // A list may offer the same unknown form on each of its rows, which would repeat one
        // message up to a hundred times.
        m_problems.removeDuplicates();
        return m_problems;
    }

private:
    PrintManagerModel& manager() const { return m_manager->modelAs<PrintManagerModel>(); }

    // A module's "printer" may turn up after its other components, or in another of its factories,
    // so candidates are gathered first and filtered once the whole registry has been seen.
    static std::vector<ComponentRef> componentsOfPrintingModules() {
        std::vector<ComponentRef> components;
        QSet<QString> printing;
        for (const QString& path : registry().factoryPaths()) {
            const ComponentRef named = ComponentRef::fromSourcePath(path);
            const auto factory = registry().makeFactory(named.module, named.factoryClass);
            for (const QString& id : factory->componentIds()) {
                if (id == "printer")
                    printing << named.module;
                else if (id != "editor" && id != "data")
                    components.push_back(factory->sibling(id));
            }
        }
        std::erase_if(components, [&](const ComponentRef& each) { return !printing.contains(each.module); });
        return components;
    }

    void collectFrom(const ComponentRef& ref) {
        const Component component = ref.create();
        if (!component || !component->links().external("printman"))
            return;
        // Takes the place of the print manager: PRINT ends in this handler, which copies the
        // offers instead of letting anyone choose.
        const Component collector = makeController<Controller>();
        collector->onTask("CHOOSE", [this](const Task& task) {
            std::ranges::copy(*task.detailAs<PrintData>(), std::back_inserter(m_offers));
        });
        component->links().link("printman", collector);

        // A component without an object id is not walked by rows; one PRINT is enough.
        if (component->getObjId().isEmpty()) {
            component->execTask("PRINT");
            return;
        }
        ComponentRef printer{ref.module, "printer", ref.factoryClass};
        const bool hasPrinter = registry().makeFactory(ref.module, ref.factoryClass)->hasComponent("printer");
        Cursor& rows = component->cursor();
        for (int row = 0; row < rowsOfAList && rows.moveTo(row); ++row) {
            component->moveInChildren();
            // The form id stays empty here, since any form may be tried on this document;
            // printForm() fills it in.
            if (hasPrinter)
                m_documents.push_back({{}, component->getObjId(), printer});
            component->execTask("PRINT");
        }
    }

    QByteArray pdfOf(const PrintOffer& offer) const {
        const Component printer = offer.factory.create();
        if (!printer)
            throw Error("no printer component in " + offer.factory.module);
        return dynamic_cast<PrintController&>(*printer).render(manager().jobFor(offer))->toPdf();
    }

    // Tries each candidate and keeps the largest PDF in bytes: of 4,000, 9,000 and 7,000 the
    // second is written. On a tie the earlier one stays.
    void printForm(const QString& formId) {
        PrintData offers = m_offers;
        std::erase_if(offers, [&](const PrintOffer& offer) { return offer.formId != formId; });
        const bool offered = !offers.empty();

        QByteArray fullest;
        QStringList failures;
        for (PrintOffer offer : offered ? offers : m_documents) {
            offer.formId = formId;
            // A report starts with today alone, and the sample documents are spread over weeks.
            if (offer.reportPara.has("startdate"))
                offer.reportPara.set("startdate", today().addMonths(-1));
            // A candidate that fails must not keep the others from being tried.
            try {
                if (const QByteArray pdf = pdfOf(offer); pdf.size() > fullest.size())
                    fullest = pdf;
            } catch (const Error& error) {
                failures << QString("%1 (%2): %3").arg(formId, offer.factory.module, error.message());
            }
        }
        if (!fullest.isEmpty())
            writeFile(QDir(m_folder).filePath(formId + ".pdf"), fullest);
        else if (!offered)
            m_problems << formId + ": no list offers it, and no listed document prints with it";
        // Listed documents are mere guesses, so their failures count only when none of them
        // printed. A failed offer is reported even if another one gave a file.
        if (offered || fullest.isEmpty())
            m_problems << failures;
    }

    QString m_folder;
    Component m_manager = doCompFactory("data", "factory", "printman");
    PrintData m_offers;
    PrintData m_documents;
    QStringList m_problems;
};

} // namespace

QStringList printEveryForm(const QString& folder, const QString& pattern) {
    return FormPrinter(folder).run(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

} // namespace vestar
