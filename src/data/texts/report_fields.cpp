/*
 * Collects the words that the expressions of a report template use. `getReportFilds` settles the
 * file name, loads the template and hands header, body and footer to `addWords`, which walks down
 * through child elements and appends to one shared list. Words stay in the order of that walk, and
 * one that is used twice is listed twice.
 */
#include "data/texts/report_fields.h"

#include "platform/environment/prompts.h"
#include "platform/report/template/element.h"

#include <QDir>
#include <QRegularExpression>

namespace vestar {

namespace {

void addWords(QStringList& words, const std::optional<report::Formula>& formula) {
    static const QRegularExpression separators(R"([-+/*=(),.\s])");
    // The dot separates too, so `T.KOL*CIJENA` gives the three words T, KOL and CIJENA.
    if (!formula)
        return;
    QStringList own = formula->expression.text().split(separators, Qt::SkipEmptyParts);
    for (const report::Formula::Sum& sum : formula->sums) {
        // A sum's variable only stands in the expression for the total, so it gives way to the
        // words of the term that is summed.
        own.removeAll(sum.variable);
        own << sum.term.text().split(separators, Qt::SkipEmptyParts);
    }
    words << own;
}

void addWords(QStringList& words, const report::Element& element) {
    for (const auto* formula : {&element.condition, &element.rows.linkValue, &element.rows.where, &element.groupKey})
        addWords(words, *formula);
    for (const report::TextPattern& line : element.lines)
        for (const report::Placeholder& placeholder : line.placeholders)
            addWords(words, placeholder.formula);
    for (const report::Element& child : element.children)
        addWords(words, child);
}

QString completed(const QFileInfo& given) {
    if (!given.suffix().isEmpty())
        return given.filePath();
    // "x/racun" is looked for as "x/PRIVATE/racun.xml" and then taken as "x/racun.xml"; whether
    // that one exists is left to the caller to check.
    const QString privateCopy = given.dir().filePath("PRIVATE/" + given.fileName() + ".xml");
    return QFile::exists(privateCopy) ? privateCopy : given.filePath() + ".xml";
}

} // namespace

QString getReportFilds(const QString& templatePath) {
    const QFileInfo file(completed(QFileInfo(templatePath)));
    if (!file.isFile()) {
        notify("datoteka " + templatePath + u' ' + file.suffix() + " ne postoji !");
        return {};
    }
    const report::Template loaded = report::loadTemplate(file.filePath());
    QStringList words;
    for (const report::Element* part : {&loaded.header, &loaded.body, &loaded.footer})
        addWords(words, *part);
    return words.isEmpty() ? QString() : words.join(u';') + u';';
}

} // namespace vestar
