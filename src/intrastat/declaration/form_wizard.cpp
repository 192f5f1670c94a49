/*
 * Leads the user from a month, year and flow to the units that have invoices there, and from a
 * unit to an editor on its declaration. The view's buttons send task names that the FormWizard
 * constructor binds to methods. listUnits fills the curfrmlist cursor from reportingUnits, and
 * openDeclaration acts on that cursor's current row. The declaration number in the row decides the
 * course: a filled one is opened for editing, an empty one starts a new declaration of the row's
 * type.
 */
#include "intrastat/declaration/form_wizard.h"

#include "app/commands/command_bar.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/messages/messages.h"
#include "framework/procedures/data_access.h"
#include "intrastat/declaration/compilation.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

#include <QDate>
#include <QTabBar>

namespace vestar {
namespace {

// A blank choice, then "01" to "12". The leading zero matters, because reportingUnits compares the
// chosen text with refpermonth as it stands: March must be "03", not "3".
QList<Choice> months() {
    QList<Choice> choices{""};
    for (int month = 1; month <= 12; ++month)
        choices.emplaceBack(QString::number(month).rightJustified(2, '0'),
                            QString::number(month).rightJustified(2, '0'));
    return choices;
}

/// From the first year of Intrastat in Croatia to this one, so that a new month can always be chosen.
QList<Choice> years() {
    QList<Choice> choices;
    for (int year = 2013; year <= today().year(); ++year)
        choices.emplaceBack(QString::number(year), QString::number(year));
    return choices;
}

/// The type that follows a registered declaration; empty leaves the row as it was.
QString typeAfterRegistered(const QString& type) {
    static const QHash<QString, QString> next{{ReportType::initial, ReportType::replacement},
                                              {ReportType::replacement, ReportType::replacement},
                                              {ReportType::deletion, ReportType::initial},
                                              {"P", ReportType::deletion}};
    return next.value(type);
}

} // namespace

const CurFrmList curfrmlist;

QList<Record> reportingUnits(const QString& month, const QString& year, const QString& flow) {
    // Text that is no number converts to 0, and QDate knows neither a month 0 nor a year 0, so an
    // unusable period ends here with an empty list instead of reaching the queries.
    const QDate first(year.toInt(), month.toInt(), 1);
    if (!first.isValid())
        return {};
    const bool arrivals = flow == IntrastatFlow::arrivals;
    const Trader& unit = arrivals ? instinvhead.customer : instinvhead.issuer;
    QList<Record> rows;
    // From the tax number to the unit's position in `rows`. A position stays good while the list
    // grows, which a pointer to a row would not.
    QHash<QString, qsizetype> rowOf;
    // The last day of the month is found by going a month on and a day back, which also suits
    // short months: 2024-02-01 gives 2024-03-01, then 2024-02-29.
    for (const Record& invoice : select(instinvhead)
                                     .columns({unit.name, unit.tin})
                                     .where(between(instinvhead.docdate, first, first.addMonths(1).addDays(-1)))
                                     .where(equals(unit.ctycode, "HR"))
                                     .orderBy(unit.name)
                                     .orderBy(unit.tin)
                                     .rows(db())) {
        const QString tin = invoice[unit.tin];
        if (rowOf.contains(tin))
            continue;
        rowOf.insert(tin, rows.size());
        // A unit starts without type and number, which openDeclaration takes as a new initial
        // declaration. The loop over the declarations below changes that where the unit has any.
        rows << Record{{curfrmlist.repounitname.name, curfrmlist.repounitname.fit(invoice[unit.name])},
                       {curfrmlist.repounittin.name, curfrmlist.repounittin.fit(tin)},
                       {curfrmlist.typeofdecl.name, ""},
                       {curfrmlist.declrefnum.name, ""},
                       {curfrmlist.regrefnum.name, ""}};
    }
    const InstHead& h = insthead;
    // Declarations of one day follow each other in the order in which they were made.
    for (const Record& declaration : select(insthead)
                                         .columns({h.psiparty.tin, h.declrefnum, h.regrefnum, h.typeofdecl})
                                         .where(equals(h.refpermonth, month))
                                         .where(equals(h.refperyear, year))
                                         .where(equals(h.goodsflowdir, flow))
                                         .orderBy(h.psiparty.tin)
                                         .orderBy(h.decldate)
                                         .orderBy(h.uq_id)
                                         .rows(db())) {
        // Units are matched by the exact text of the tax number. A declaration whose unit has no
        // invoice in the month finds no row and is passed over.
        const auto found = rowOf.find(declaration[h.psiparty.tin]);
        if (found == rowOf.end())
            continue;
        Record& row = rows[*found];
        // Each declaration overwrites what the earlier ones left, so the order of the query
        // decides the result. A registered "I" sets the type "N" without a number; an unregistered
        // "N" after it puts its own number in the row; once that one is registered too, the number
        // goes and the type is "N" again.
        if (isEmpty(declaration[h.regrefnum])) {
            row.set(curfrmlist.declrefnum, declaration[h.declrefnum]);
            row.set(curfrmlist.typeofdecl, declaration[h.typeofdecl]);
            row.set(curfrmlist.regrefnum, "");
        } else if (const QString next = typeAfterRegistered(declaration[h.typeofdecl]); !next.isEmpty()) {
            // The number of an earlier declaration must go, or openDeclaration would open that one
            // instead of making the next.
            row.set(curfrmlist.declrefnum, "");
            row.set(curfrmlist.regrefnum, "");
            row.set(curfrmlist.typeofdecl, next);
        }
    }
    return rows;
}

FormWizardView::FormWizardView()
    : month(ColumnSpec{"refpermonth", ColumnType::Text, 2}, months(), {.caption = "Referentni period:"}),
      year(ColumnSpec{"refperyear", ColumnType::Text, 4}, years(), {.caption = ""}),
      flow(ColumnSpec{"goodsflowdir", ColumnType::Text, 1}, {"", {"1 - Prijem", "1"}, {"2 - Otprema", "2"}},
           {.caption = "Tok robe"}) {
    // The month and the flow have a blank choice, at which listUnits stays on the first page; the
    // year is preset, as its list has no blank one.
    year.assign(QString::number(today().year()));
    units.setColumns(
        {GridColumn(curfrmlist.repounitname).pixelsWide(257), GridColumn(curfrmlist.typeofdecl).pixelsWide(19),
         GridColumn(curfrmlist.declrefnum).pixelsWide(166), GridColumn(curfrmlist.regrefnum).pixelsWide(257)});
    // The list is empty until "Nastavi", but the window is sized before: room for a whole name and both numbers.
    units.setMinimumWidth(units.fontMetrics().averageCharWidth() * 100);
    // The names after `sending` must be those that the FormWizard constructor gives to onTask, and
    // the page names those that showPage is called with.
    pgframe1.addPages(
        {Page{"pgrefper", "Period ", "Odaberite referentni period", Form{Row{month, year}, flow}, Stretch{},
              Row{Stretch{}, commandButton(Command::captioned("cmdnext", "Nastavi").sending("GETREPOUNIT")),
                  commandButton(Command::captioned("cmdcancel", "ODUSTANI").sending("CANCEL"))}},
         Page{"pgrepounit", "Izvještajne jedinice", "Odaberite izvještajnu jedinicu (poduzeće)", units,
              Row{Stretch{},
                  commandButton(Command::captioned("cmdcreate", "Kreiraj / ažuriraj obrazac").sending("SETREPOFORM")),
                  commandButton(Command::captioned("cmdprev", "Prethodno").sending("GETREFPER")),
                  commandButton(Command::captioned("cmdcancel", "ODUSTANI").sending("CANCEL"))}}});
    // Without tabs the change of page is left to the buttons, so that "Nastavi" runs listUnits
    // before the second page shows its list.
    pgframe1.tabBar()->hide();
    setContent(Column{pgframe1});
}

FormWizard::FormWizard() {
    setPlacement(Placement::Window);
    // The cursor must be in the session before listUnits and openDeclaration ask for it.
    session().create(curfrmlist);
    // showPage returns nothing, so the comma expression supplies the true that the task has to
    // give back.
    onTask("GETREFPER", [this](const Task&) { return showPage("pgrefper"), true; });
    onTask("GETREPOUNIT", [this](const Task&) { return listUnits(); });
    onTask("SETREPOFORM", [this](const Task&) { return openDeclaration(); });
    onTask("CANCEL", [this](const Task&) { return exitForm(); });
}

FormWizardView& FormWizard::form() const {
    return viewAs<FormWizardView>();
}

void FormWizard::showPage(const QString& name) {
    form().pgframe1.activate(name);
    refreshForm();
}

bool FormWizard::listUnits() {
    const QString month = form().month.value().text();
    const QString year = form().year.value().text();
    const QString flow = form().flow.value().text();
    if (month.isEmpty() || year.isEmpty() || flow.isEmpty())
        return true; // nothing to list until the period and the flow are chosen
    // The queries run before the old list is cleared: when one of them throws, the list is still
    // as it was.
    const QList<Record> rows = reportingUnits(month, year, flow);
    Cursor& list = session()[curfrmlist];
    list.clear();
    for (const Record& row : rows)
        list.append(row);
    // openDeclaration works on the current row, so the new list starts with its first unit chosen.
    list.first();
    showPage("pgrepounit");
    return true;
}

bool FormWizard::openDeclaration() {
    const Cursor& list = session()[curfrmlist];
    if (!list.hasRow())
        return true;
    // Both are trimmed, since an empty text has a meaning for each: no declaration in progress,
    // and no type decided.
    const QString number = list[curfrmlist.declrefnum].trimmed();
    const QString type = list[curfrmlist.typeofdecl].trimmed();
    // Used for a new declaration alone; one in progress is opened by its number. A blank type
    // becomes the initial one here, not in the list, where it stays blank.
    const CompileParameter parameter{list[curfrmlist.repounittin].trimmed(), form().month.value().text(),
                                     form().year.value().text(), form().flow.value().text(),
                                     type.isEmpty() ? QString(ReportType::initial) : type};
    const Component editor = doCompFactory("editor", "factory", "inst");
    if (!editor)
        return false;
    // The declaration list is held weakly and may be gone by now; the editor then opens without
    // the link. The link is made before the tasks run, under "new" or "edit" to suit the task that
    // follows.
    if (const Component list = m_list.lock())
        list->links().hold(number.isEmpty() ? "new" : "edit", editor);
    bool opened = false;
    if (!number.isEmpty()) {
        // The list may be older than the database, so the declaration is looked up afresh. This
        // also yields the uq_id that "EDIT" needs, which the list does not carry.
        const Record found = dbGetDataByFieldValue("inst", insthead.declrefnum, number);
        if (!isFound(found)) {
            messageBox2(QString("Obrazac %1 više nije u bazi: možda ga je netko obrisao. Prethodno, pa Nastavi, "
                                "daju nov popis.")
                            .arg(number),
                        mb::exclamation);
            return false;
        }
        opened = editor->execTask("EDIT", {{"uq_id", found.value("uq_id")}});
    } else {
        // "AUTOGEN" fills the declaration that "NEW" has made, so it must not run when "NEW"
        // fails; the && sees to that.
        opened = editor->execTask("NEW") && editor->execTask("AUTOGEN", parameter.toRecord());
    }
    // An editor whose declaration could not be read or compiled has said why, and is not shown empty. The wizard
    // keeps the keys, so that its ODUSTANI is still a key away.
    if (opened)
        showFilled(*editor);
    return opened;
}

} // namespace vestar
