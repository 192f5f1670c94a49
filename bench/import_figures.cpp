/*
 * Measures how the work on an import declaration grows from 100 items to 999, with ten invoice
 * lines to an item. Import, compaction and allocation are timed on a new declaration that is not
 * stored, each step working on what the one before it left. Check, message and print are timed on
 * declarations stored once beforehand and found by their keys. The result is the worst of the six
 * comparisons, and the stored declarations are deleted at the end.
 */
#include "app/printing/print_manager.h"
#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "g2b/exchange/sender.h"
#include "import/declaration/model.h"
#include "import/declaration/rules.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/invoice_import/imported_lines.h"
#include "import/invoice_import/invoice_files.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

#include <array>

namespace vestar {
namespace {

constexpr int manyItems = 999;
constexpr int fewerItems = 100;
constexpr int linesPerItem = 10;

const auto& h = aisgdhead;

/// Deletes the import declarations that were stored while it lived.
class ScratchImports {
public:
    ScratchImports() = default;
    // Whatever has a higher id than the highest at construction goes, so this must be made before
    // the first declaration is stored. The items are found by their parent's id, and go before the
    // heads.
    ~ScratchImports() {
        deleteRows(db(), aisinvitem, greaterThan(aisinvitem.puq_id, m_last));
        deleteRows(db(), aisgditem, greaterThan(aisgditem.puq_id, m_last));
        deleteRows(db(), aisgdhead, greaterThan(aisgdhead.uq_id, m_last));
    }

private:
    qint64 m_last = db().value("SELECT MAX(uq_id) FROM aisgdhead").integer();
};

/// A supplier's semicolon file with ten lines of each of so many commodity codes, which compaction makes as many
/// items of.
QString invoiceFile(int items) {
    const QString path = QString("invoice-%1.csv").arg(items);
    QString text;
    for (int line = 0; line < items * linesPerItem; ++line) {
        const int item = line % items;
        text += QString("84%1;%2;11;%3;2,50;0;Dio stroja %4;D-%4;CN;0;;0;\r\n")
                    .arg(item, 8, 10, QChar('0'))
                    .arg(1 + line % 7)
                    .arg(0.5 + line % 5)
                    .arg(item);
    }
    writeFile(path, toCp1250(text));
    return path;
}

/// A new declaration of an exporter without articles, in euros, with costs in kuna to spread by mass and by value.
struct NewDeclaration {
    // Declared before the model, which is built on it and must be destroyed first.
    DataSession session;
    ImportDeclarationModel model{session, importDeclarationSources(DeclarationReader::Editor)};

    NewDeclaration() {
        require(model.dataAdd(), "a new declaration");
        model.cursor().assign({{h.exporter.name, "Dobavljač za mjerenje"},
                               {h.datatrancurr, "EUR"},
                               {h.exchgrate, 7.5_d},
                               {h.reqproc, "40"},
                               {h.prevproc, "00"}});
        const ValueMentionsLayout& v = aisgdheadspecmentval;
        model.cursor(aisgdheadspecmentval).assign({{v.costs.of("cv010"), 1250}, {v.costs.of("cv004"), 380}});
    }

    void importLines(const QString& file, int items) {
        const std::optional<QList<Record>> lines = readInvoiceLines("Zuv_CSV_SC_v_1_0", file);
        // For 100 items the file must give 1,000 lines. A line lost in reading would make the
        // later steps look faster than they are.
        require(lines && lines->size() == items * linesPerItem, "every line read");
        replaceInvoiceLines(model, *lines);
        model.adjSumValues();
    }

    void compact(int items) {
        model.autoGen();
        require(model.cursor(aisgditem).count() == items, "an item of each code");
    }
};

/// The import, the compaction and the allocation of one new declaration, each timed.
std::vector<double> build(const QString& file, int items) {
    NewDeclaration declaration;
    // The three steps depend on this order, which holds because the elements of a braced list are
    // evaluated from left to right. The checks inside the first two are timed with them.
    return {millisecondsOf([&] { declaration.importLines(file, items); }),
            millisecondsOf([&] { declaration.compact(items); }),
            millisecondsOf([&] { declaration.model.raspVal("_ALL_"); })};
}

/// Stored with its items, and read again for each step that works on a stored declaration.
Record storedDeclaration(const QString& file, int items) {
    // Goes through the same steps as build(), but untimed, and saves at the end. The key outlives
    // the declaration and its session.
    NewDeclaration declaration;
    declaration.importLines(file, items);
    declaration.compact(items);
    declaration.model.raspVal("_ALL_");
    require(declaration.model.dataSave(), "the declaration stored");
    return declaration.model.getObjId();
}

double check(const Record& key) {
    // The time includes opening a session and reading the declaration, as it does in message(). No
    // rows are kept from one round to the next.
    return millisecondsOf([&] {
        DataSession session;
        ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
        require(declaration.dataRead(h, key), "the declaration read");
        checkDeclaration(CheckScope::All, declaration.cursor().row(), declaration.cursor(aisgditem).rows());
    });
}

double message(const Record& key) {
    return millisecondsOf([&] {
        DataSession session;
        ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
        require(declaration.dataRead(h, key), "the declaration read");
        const QString lrn = declaration.cursor()[h.locrefnum];
        require(!composeMessage(declaration, {importApplication, "CC415A", "c0415a_", lrn}).document.isEmpty(),
                "the message written");
    });
}

double print(const Record& key) {
    return millisecondsOf([&] {
        // Both forms are printed to the same file name, and their times count as one figure.
        for (const char* form : {"INTERNAUCD", "INTERNAUCDBIS"})
            require(printToFile({form, key, {"ais", "printer"}}, "form.pdf"), "the form to print");
    });
}

} // namespace

Comparison measureImportGrowth() {
    constexpr int rounds = 9;
    const Desk desk(smallArea);
    // Destroyed before the desk, so its deletions still run with the program open.
    const ScratchImports scratch;
    const QString many = invoiceFile(manyItems), fewer = invoiceFile(fewerItems);

    // Steps makes one comparison of each time that build() returns, in the same order. The names
    // below are matched to them by position alone, so a step added to build() needs its name at
    // the same place.
    std::vector<Comparison> all =
        sideBySide(rounds, Steps([&] { return build(many, manyItems); }), [&] { return build(fewer, fewerItems); });
    const std::array builtSteps{"import", "compaction", "allocation"};
    for (size_t step = 0; step < builtSteps.size(); ++step)
        all[step].detail = builtSteps[step];
    const auto compare = [&](const char* name, const Side& ours, const Side& against) {
        all.push_back(sideBySide(rounds, ours, against));
        all.back().detail = name;
    };

    // Stored only after the first three steps are measured, and once for all rounds, which then
    // read the same two declarations.
    const Record manyKey = storedDeclaration(many, manyItems), fewerKey = storedDeclaration(fewer, fewerItems);
    using Step = double (*)(const Record& key);
    // The init capture copies the function pointer out of the structured binding.
    for (const auto& [name, step] :
         {std::pair<const char*, Step>{"check", check}, {"message", message}, {"print", print}})
        compare(
            name, [&, step = step] { return step(manyKey); }, [&, step = step] { return step(fewerKey); });

    return worstOf(all);
}

} // namespace vestar
