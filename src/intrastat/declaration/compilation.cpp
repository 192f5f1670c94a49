#include "intrastat/declaration/compilation.h"

#include "data/database/db.h"
#include "intrastat/declaration/item_groups.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/rates.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "master/articles/tables.h"
#include "master/code_lists/tables.h"
#include "master/partners/tables.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"
#include "platform/values/allocation.h"
#include "platform/values/guid.h"

#include <QDate>
#include <algorithm>

namespace vestar {
namespace {

/// One line of a source invoice on its way to an item.
struct Line {
    int invoice = 0;  ///< its place among the chosen invoices
    QStringList keys; ///< in the order of nineKeys()
    QString description;
    Decimal quantity;
    Decimal amount;    ///< in the invoice's currency, with the line's own discount and charge
    Decimal discount;  ///< its share of the invoice's discount
    Decimal charge;    ///< its share of the invoice's charge
    Decimal mass;      ///< its own
    Decimal massShare; ///< of the invoice's net mass
    Decimal foreign;   ///< its own expenses abroad, kuna
    Decimal foreignShare;
    Decimal domestic; ///< its own domestic expenses, kuna
    Decimal domesticShare;
    Decimal invoiced;    ///< kuna
    Decimal statistical; ///< kuna
};

const QList<const Text*>& nineKeys() {
    static const QList<const Text*> keys = [] {
        QList<const Text*> nine = itemKeys();
        nine << &institem.ctydestcode;
        return nine;
    }();
    return keys;
}

/// The statistical value as the invoice value plus or minus the expenses abroad and at home, by flow and delivery term.
struct ValueRule {
    bool arrivals;
    QStringList terms;
    QString places; ///< empty: any place
    int abroad;     ///< the sign of the expenses abroad
    int home;       ///< the sign of the domestic expenses
};

const ValueRule valueRules[] = {
    {true, {"DAF"}, "123", 1, 0},
    {true, {"EXW", "FCA", "FAS", "FOB", "CFR", "DEQ", "DES"}, "", 1, 0},
    {true, {"CPT", "DAT", "DAP", "DDU", "DDP"}, "", 1, -1},
    {true, {"CIP"}, "", 0, -1},
    {true, {"CIF"}, "", 0, 0},
    {false, {"DAF"}, "1", 0, 1},
    {false, {"DAF"}, "23", -1, 1},
    {false, {"EXW", "FCA"}, "", 0, 1},
    {false, {"FAS", "FOB"}, "", 0, 0},
    {false, {"CPT", "DAT", "DAP", "DDU", "DDP"}, "", -1, 1},
    {false, {"CFR", "CIF", "CIP", "DEQ", "DES"}, "", -1, 0},
};

Decimal statisticalValue(bool arrivals, const QString& term, const QString& place, const Line& line) {
    for (const ValueRule& rule : valueRules) {
        if (rule.arrivals != arrivals || !rule.terms.contains(term))
            continue;
        if (!rule.places.isEmpty() && (place.size() != 1 || !rule.places.contains(place)))
            continue;
        const Decimal abroad = line.foreign + line.foreignShare;
        const Decimal home = line.domestic + line.domesticShare;
        return line.invoiced + Decimal(rule.abroad) * abroad + Decimal(rule.home) * home;
    }
    return Decimal(0);
}

/// The header's discount or charge over the lines in proportion to their value, in hundredths.
void spreadValue(Decimal amount, const QList<Line*>& lines, Decimal Line::*share) {
    QList<Decimal> keys;
    for (const Line* line : lines)
        keys << line->amount;
    if (const auto shares = allocateInHundredths(amount, keys)) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i]->*share = (*shares)[i];
    }
}

/// What the lines do not yet carry of an invoice's total, over the lines that have no value of their own.
void spreadRemainder(Decimal total, const QList<Line*>& lines, Decimal Line::*own, Decimal Line::*share) {
    Decimal carried;
    QList<Line*> without;
    QList<Decimal> keys;
    for (Line* line : lines) {
        carried += line->*own;
        if ((line->*own).isZero()) {
            without << line;
            keys << line->amount;
        }
    }
    if (const auto shares = allocate(total - carried, keys)) {
        for (qsizetype i = 0; i < without.size(); ++i)
            without[i]->*share = (*shares)[i];
    }
}

/// The tariff name that an article of the line's code gives it, by the invoice's way of coding goods.
class TradeNames {
public:
    /// Reads the articles of those codes of the lines that it has not met before.
    void learn(const QList<Record>& lines) {
        QList<Value> codes;
        for (const Record& line : lines) {
            const QString code = line[instinvitem.goodscode];
            if (!code.trimmed().isEmpty() && !m_asked.contains(code)) {
                m_asked.insert(code);
                codes << code;
            }
        }
        if (codes.isEmpty())
            return;
        for (const Record& article : select(articles)
                                         .where(isIn(articles.articlecode, codes))
                                         .orderBy(articles.articlecode)
                                         .orderBy(articles.uq_id)
                                         .rows(db()))
            m_byCode[article[articles.articlecode].trimmed()] << article;
    }

    QString of(const Record& invoice, const QString& goodscode) const {
        const QString source = invoice[instinvhead.goodscodesource];
        for (const Record& article : m_byCode.value(goodscode.trimmed())) {
            const bool matches =
                source == ArticleLink::catalogue ? article[articles.codelinkedto] == ArticleLink::catalogue &&
                                                       article[articles.catalogueid] == invoice[instinvhead.catalogueid]
                : source == ArticleLink::supplier ? article[articles.codelinkedto] == ArticleLink::supplier &&
                                                        article[articles.supplierid] == invoice[instinvhead.issuer.id]
                                                  : true;
            if (matches)
                return article[articles.tariffname].trimmed();
        }
        return {};
    }

private:
    QSet<QString> m_asked;
    QHash<QString, QList<Record>> m_byCode;
};

/// The keys of the chosen invoices' lines, from the index of `pcguid`, in the order in which the lines were stored. A
/// month's invoices lie all over the table: read through the index one invoice after another, the lines would fetch
/// each page many times over.
QList<Value> lineKeys(const Select& chosen) {
    const Sql guids = Select(chosen).columns({instinvhead.cguid}).sql(db().dialect());
    QList<Value> keys;
    for (const Record& row :
         select(instinvitem).columns({instinvitem.uq_id}).where(isInResult(instinvitem.pcguid, guids)).rows(db()))
        keys << row.at(instinvitem.uq_id.name);
    std::ranges::sort(keys, {}, &Value::integer);
    return keys;
}

/// The lines of these keys, a few hundred at a time, in their order.
void forEachLines(const QList<Value>& keys, const std::function<void(const QList<Record>&)>& take) {
    const InstInvItem& i = instinvitem;
    constexpr int perQuery = 500; // well within every engine's count of parameters
    for (qsizetype from = 0; from < keys.size(); from += perQuery) {
        take(select(instinvitem)
                 .columns({i.uq_id, i.puq_id, i.goodscode, i.goodsdesc, i.commodcode, i.cn8meacode, i.ctyorigcode,
                           i.goodscn8quantity, i.nettoamount, i.discountamount, i.chargeamount, i.nettomass,
                           i.expfrnamt, i.expfrncurr, i.expdomamt, i.expdomcurr})
                 .where(isIn(i.uq_id, keys.mid(from, perQuery)))
                 .orderBy(i.uq_id)
                 .rows(db()));
    }
}

/// The lines of the invoices in their order, with everything that an item needs of them. Only lines whose `puq_id` is
/// a chosen invoice's count.
QList<Line> compiledLines(const QList<Record>& invoices, const QList<Value>& keys, const MonthRates& rates,
                          bool arrivals) {
    QHash<qint64, int> invoiceAt;
    for (int i = 0; i < invoices.size(); ++i)
        invoiceAt.insert(invoices[i][instinvhead.uq_id], i);

    QList<Line> lines;
    lines.reserve(keys.size());
    QList<QList<int>> linesOf(invoices.size());
    TradeNames names;
    forEachLines(keys, [&](const QList<Record>& rows) {
        names.learn(rows);
        for (const Record& row : rows) {
            const int at = invoiceAt.value(row[instinvitem.puq_id], -1);
            if (at < 0)
                continue;
            const Record& invoice = invoices[at];
            Line line;
            line.invoice = at;
            line.keys = {row[instinvitem.commodcode].left(8),
                         row[instinvitem.cn8meacode],
                         row[instinvitem.ctyorigcode],
                         arrivals ? invoice[instinvhead.ctydispexpcode] : invoice[instinvhead.ctydestcode],
                         invoice[instinvhead.dlvplacecode],
                         invoice[instinvhead.dlvtermcode],
                         invoice[instinvhead.transactcode],
                         invoice[instinvhead.transmeancode].left(1),
                         invoice[instinvhead.ctydestcode]};
            const QString tradeName = row[instinvitem.goodscode].trimmed().isEmpty()
                                          ? QString()
                                          : names.of(invoice, row[instinvitem.goodscode]);
            line.description = tradeName.isEmpty() ? row[instinvitem.goodsdesc] : tradeName;
            line.quantity = row[instinvitem.goodscn8quantity];
            line.amount =
                (row[instinvitem.nettoamount] + row[instinvitem.chargeamount] - row[instinvitem.discountamount])
                    .rounded(2);
            line.mass = row[instinvitem.nettomass].rounded(3);
            line.foreign = rates.toKuna(row[instinvitem.expfrnamt], row[instinvitem.expfrncurr]).rounded(2);
            line.domestic = rates.toKuna(row[instinvitem.expdomamt], row[instinvitem.expdomcurr]).rounded(2);
            linesOf[at] << int(lines.size());
            lines << line;
        }
    });

    for (int at = 0; at < invoices.size(); ++at) {
        const Record& invoice = invoices[at];
        QList<Line*> own;
        for (const int i : linesOf[at])
            own << &lines[i];
        if (own.isEmpty())
            continue;
        spreadValue(invoice[instinvhead.totaldiscountamount], own, &Line::discount);
        spreadValue(invoice[instinvhead.totalchargeamount], own, &Line::charge);
        spreadRemainder(invoice[instinvhead.totalnettomass], own, &Line::mass, &Line::massShare);
        if (!invoice[instinvhead.totalexpfrncurr].trimmed().isEmpty())
            spreadRemainder(
                rates.toKuna(invoice[instinvhead.totalexpfrnamt], invoice[instinvhead.totalexpfrncurr]).rounded(2), own,
                &Line::foreign, &Line::foreignShare);
        if (!invoice[instinvhead.totalexpdomcurr].trimmed().isEmpty())
            spreadRemainder(
                rates.toKuna(invoice[instinvhead.totalexpdomamt], invoice[instinvhead.totalexpdomcurr]).rounded(2), own,
                &Line::domestic, &Line::domesticShare);
        for (Line* line : own) {
            line->invoiced =
                rates.toKuna(line->amount + line->charge - line->discount, invoice[instinvhead.cid_val]).rounded(2);
            line->statistical =
                statisticalValue(arrivals, invoice[instinvhead.dlvtermcode], invoice[instinvhead.dlvplacecode], *line)
                    .rounded(2);
        }
    }
    return lines;
}

/// The lines summed by their nine keys, ordered by CN8 code and country of origin.
QList<ItemGroup> groupsOf(const QList<Line>& lines) {
    QList<ItemGroup> groups;
    QHash<QString, int> groupAt;
    for (const Line& line : lines) {
        const QString key = line.keys.join(QChar(0x1f));
        auto found = groupAt.find(key);
        if (found == groupAt.end()) {
            found = groupAt.insert(key, int(groups.size()));
            groups << ItemGroup{line.keys, {}, {}, {}, {}, {}};
        }
        ItemGroup& group = groups[*found];
        group.descriptions << line.description;
        group.quantity += line.quantity;
        group.mass += line.mass + line.massShare;
        group.invoiced += line.invoiced;
        group.statistical += line.statistical;
    }
    std::ranges::stable_sort(groups, [](const ItemGroup& a, const ItemGroup& b) {
        return std::tie(a.keys[0], a.keys[2]) < std::tie(b.keys[0], b.keys[2]);
    });
    return groups;
}

/// The links become those of the chosen invoices, and the list of linked invoices follows them.
void linkInvoices(Cursor& links, Cursor& linked, const Record& head, const QList<Record>& invoices) {
    QSet<qint64> chosen;
    for (const Record& invoice : invoices)
        chosen.insert(invoice[instinvhead.uq_id]);
    QSet<qint64> kept;
    for (int position = links.count() - 1; position >= 0; --position) {
        const qint64 id = links.at(position)[instinvlink.ruq_id];
        if (chosen.contains(id) && !kept.contains(id)) {
            kept.insert(id);
            continue;
        }
        links.moveTo(position);
        links.remove();
    }
    for (int position = linked.count() - 1; position >= 0; --position) {
        if (!kept.contains(linked.at(position)[instinvhead.uq_id])) {
            linked.moveTo(position);
            linked.remove();
        }
    }
    for (const Record& invoice : invoices) {
        const qint64 id = invoice[instinvhead.uq_id];
        if (kept.contains(id))
            continue;
        Record link = links.blankRow();
        link.set(instinvlink.cguid, getGuid());
        link.set(instinvlink.lcguid, head[insthead.cguid]);
        link.set(instinvlink.luq_id, head[insthead.uq_id]);
        link.set(instinvlink.rcguid, invoice[instinvhead.cguid]);
        link.set(instinvlink.ruq_id, id);
        links.append(link);
        linked.append(invoice);
        kept.insert(id);
    }
    links.first();
    linked.first();
}

/// The reporting unit from the partner register, by the national part of its tax number.
Record reportingUnit(const CompileParameter& parameter, const Record& head) {
    const QString tin = parameter.repounittin.trimmed();
    const QString national = tin.mid(2);
    const Trader& unit = insthead.psiparty;
    const auto partner = national.isEmpty()
                             ? std::nullopt
                             : select(imenik).where(equals(imenik.oib, national)).orderBy(imenik.uq_id).first(db());
    Record block;
    if (partner) {
        const QString country = (*partner)[imenik.sif_drza2];
        block = {{unit.id, (*partner)[imenik.skr_naziv]},
                 {unit.tin, country.isEmpty() ? tin : country + (*partner)[imenik.oib]},
                 {unit.name, (*partner)[imenik.naziv]},
                 {unit.strandnum, withoutLineBreaks((*partner)[imenik.sjedadr])},
                 {unit.postcode, (*partner)[imenik.sjedpb]},
                 {unit.city, (*partner)[imenik.sjedmje]},
                 {unit.ctycode, country.isEmpty() ? tin.left(2) : country},
                 {unit.ctyname, (*partner)[imenik.drzava]}};
    } else {
        if (!tin.isEmpty())
            notify(QString("Izvještajna jedinica %1 nije upisana u imenik partnera.").arg(tin));
        if (head[unit.tin].trimmed().isEmpty())
            block.set(unit.tin, tin);
        if (head[unit.ctycode].trimmed().isEmpty())
            block.set(unit.ctycode, tin.left(2));
    }
    return block;
}

} // namespace

CompileParameter CompileParameter::ofHeader(const Record& head) {
    return {head[insthead.psiparty.tin], head[insthead.refpermonth], head[insthead.refperyear],
            head[insthead.goodsflowdir], head[insthead.typeofdecl]};
}

CompileParameter CompileParameter::fromRecord(const Record& parameter) {
    const auto text = [&](const char* name) { return parameter.value(name, "").text(); };
    return {text("repounittin"), text("refmonth"), text("refyear"), text("goodsflowdir"), text("typeofdecl")};
}

Record CompileParameter::toRecord() const {
    return {{"repounittin", repounittin},
            {"refmonth", refmonth},
            {"refyear", refyear},
            {"goodsflowdir", goodsflowdir},
            {"typeofdecl", typeofdecl}};
}

void compileDeclaration(IntrastatModel& model, const CompileParameter& parameter) {
    const bool arrivals = parameter.goodsflowdir == IntrastatFlow::arrivals;
    const QString tin = parameter.repounittin.trimmed();
    const QDate first = parameter.refmonth.size() == 2 && parameter.refyear.size() == 4
                            ? QDate(parameter.refyear.toInt(), parameter.refmonth.toInt(), 1)
                            : QDate();

    // Everything that can fail is read and worked out before the declaration changes.
    const MonthRates rates(parameter.refmonth, parameter.refyear);
    Select chosen = select(instinvhead);
    if (tin.isEmpty() || !first.isValid())
        chosen.where(noRows());
    else
        chosen.where(between(instinvhead.docdate, first, first.addMonths(1).addDays(-1)) &&
                     equals(arrivals ? instinvhead.customer.tin : instinvhead.issuer.tin, tin));
    const QList<Record> invoices = Select(chosen).orderBy(instinvhead.uq_id).rows(db());
    const ItemNames names = ItemNames::read(false);
    const QList<ItemGroup> groups = groupsOf(compiledLines(invoices, lineKeys(chosen), rates, arrivals));

    Cursor& head = model.cursor(insthead);
    const Record unit = reportingUnit(parameter, head.row());
    mergeGroupsIntoItems(model.cursor(institem), head.row(), groups, nineKeys(), names, true);
    linkInvoices(model.cursor(instinvlink), model.cursor(instinvhead), head.row(), invoices);
    head.assign(unit);
    head.set(insthead.refpermonth, parameter.refmonth);
    head.set(insthead.refperyear, parameter.refyear);
    head.set(insthead.typeofdecl, parameter.typeofdecl);
    head.set(insthead.goodsflowdir, parameter.goodsflowdir);
    model.cursor(institem).first();
    model.sumItems();
    model.setUpdatedStatus(true);
}

} // namespace vestar
