/*
 * Builds the addresses of a tariff number's page at the national and the EU site. Both functions
 * gather the query as ordered pairs and leave the assembly to pageAt(), which joins site, path,
 * query and fragment.
 */
#include "tariff/taric/browser/web_pages.h"

#include "platform/environment/clock.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

QUrl pageAt(const QString& site, const QString& path, const QList<std::pair<QString, QString>>& query,
            const QString& fragment) {
    QStringList pairs;
    // Encoding the value keeps a "&" or "=" inside it from splitting the query; "Odsjek II"
    // becomes "Odsjek%20II". Keys are added as they are, so they must need no encoding.
    for (const auto& [key, value] : query)
        pairs << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    QUrl page(site);
    page.setPath(path);
    page.setQuery(pairs.join(u'&'));
    page.setFragment(fragment);
    return page;
}

} // namespace

QUrl nationalTaricPage(const QString& tariffNumber, const QString& origin) {
    // Read once, so that year, month and day belong to the same date even around midnight.
    const QDate day = today();
    return pageAt(setting("taric.hrsite", "https://e-carina.carina.hr"), "/tariccm/tariccm/browsetariffi2_HR",
                  {{"expandelem", tariffNumber},
                   {"section", "Odsjek II"},
                   {"Year", day.toString("yyyy")},
                   {"Month", day.toString("MM")},
                   {"Day", day.toString("dd")},
                   {"codeToTaric", ""},
                   {"codeToTaricForm", ""},
                   {"codeToTaricAttr", ""},
                   {"Country", origin},
                   {"isSection", "n"},
                   {"checkfinal", "y"},
                   {"maxIndent", "1"},
                   {"importexport", "import"}},
                  "POS");
}

// The query takes the number as given, while the fragment is filled with zeros to ten characters:
// "020714" gives "0207140000". A longer number is not cut.
QUrl euTaricPage(const QString& tariffNumber) {
    return pageAt(
        setting("taric.eusite", "https://ec.europa.eu"), "/taxation_customs/dds2/taric/taric_consultation.jsp",
        {{"Lang", "hr"}, {"Taric", tariffNumber}, {"Expand", "true"}, {"SimDate", today().toString("yyyyMMdd")}},
        tariffNumber.leftJustified(10, u'0'));
}

} // namespace vestar
