#include "import/declaration/model.h"
#include "import/declaration/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "platform/diagnostics/error_log.h"
#include "platform/values/allocation.h"
#include "platform/values/guid.h"

#include <map>

namespace vestar {
namespace {

/// The columns that make two invoice lines one item, in the order in which the items are sorted.
template <class Row>
QList<const Text*> keyColumns(const Row& table) {
    return {&table.commodcode, &table.ctyorigcode, &table.preferential, &table.euaddcode,
            &table.euaddcode2, &table.nataddcode,  &table.nataddcode2,  &table.mrscode,
            &table.quotacode,  &table.su1code,     &table.calcsu1code};
}

/// The key as one text, each column at its full width, so that texts sort as the columns do.
template <class Row>
QString keyOf(const Row& table, const Record& row) {
    QString key;
    for (const Text* column : keyColumns(table))
        key += row[*column].leftJustified(column->width, u' ');
    return key;
}

/// One invoice line as compaction sees it.
struct Line {
    int position;
    QString key;
    QString link;
    QString description;
    Decimal nettomass, nettoamount, charge, discount, su1quantity, calcsu1quantity;
};

/// The lines of one item, and their sums.
struct Group {
    QString key;
    QString link;
    int firstLine;
    Decimal nettomass, nettoamount, charge, discount, su1quantity, calcsu1quantity;
    QStringList descriptions;
};

/// Shares of `total` by the keys; 0 for every row when it cannot be split.
QList<Decimal> sharesOf(Decimal total, const QList<Decimal>& keys) {
    return allocate(total, keys).value_or(QList<Decimal>(keys.size(), Decimal(0)));
}

/// The texts joined, each once whatever its case, as it stood first.
QString joinedDescriptions(const QStringList& texts) {
    QStringList taken;
    for (const QString& text : texts) {
        const QString trimmed = text.trimmed();
        if (!taken.contains(trimmed, Qt::CaseInsensitive))
            taken << trimmed;
    }
    return taken.join(", ");
}

QString memoFrom(const QList<Record>& rows, const Layout& layout) {
    return rowsToXml(layout.columnSpecs(), rows);
}

/// The documents that an item keeps of its own: those of codes beginning with "7" or "Y", but under procedures 42 and
/// 63 not the VAT exemptions, which follow from the procedure; then the header's, each once.
QString documentsOf(const Record& item, const QList<Record>& header) {
    const auto& d = aisgditemproddoccert;
    QList<Record> documents;
    try {
        const bool exempted = QStringList{"42", "63"}.contains(item[aisgditem.reqproc].trimmed());
        for (const Record& row : rowsFromXml(item[aisgditem.proddoccert], d)) {
            const QString code = row[d.doctype].trimmed().toUpper();
            if ((code.startsWith('7') || code.startsWith('Y')) &&
                !(exempted && QStringList{"Y041", "Y042", "Y044"}.contains(code)))
                documents << row;
        }
    } catch (const ParseError& error) {
        logError(error);
        documents.clear();
    }
    const auto isKept = [&](const Record& row) {
        return std::ranges::any_of(documents, [&](const Record& kept) {
            return kept[d.doctype].trimmed() == row[d.doctype].trimmed() &&
                   kept[d.docref].trimmed() == row[d.docref].trimmed();
        });
    };
    for (const Record& row : header) {
        if (!isKept(row))
            documents << row;
    }
    return memoFrom(documents, d);
}

} // namespace

Decimal countedPackages(const QList<Record>& items) {
    static const QStringList bulkKinds{"VQ", "VG", "VL", "VY", "VR", "VO"};
    Decimal count;
    for (const Record& item : items) {
        for (const Record& row : rowsFromXml(item[aisgditem.packages], aisgditempackages)) {
            if (isEmpty(row[aisgditempackages.packageskind]))
                continue;
            count += bulkKinds.contains(row[aisgditempackages.packageskind].trimmed())
                         ? Decimal(1)
                         : row[aisgditempackages.packagesnum];
        }
    }
    return count;
}

ImportDeclarationModel::Compaction ImportDeclarationModel::autoGen() {
    const CalculationScope operation(*this);
    const auto& g = aisgditem;
    const auto& v = aisinvitem;
    Cursor& head = cursor(aisgdhead);
    Cursor& items = cursor(aisgditem);
    Cursor& lines = cursor(aisinvitem);
    // What the operator changed in the lists is in the memos from here on, which compaction works on.
    storeEmbedded(aisgdhead);
    const int currentItem = items.position();
    const int currentLine = lines.position();

    // Links to items that are gone, or whose key the line no longer shares, are dropped; separate lines and rows
    // without an identity get one.
    QHash<QString, QString> itemKeys;
    items.updateAll([&](Record& item) {
        if (isEmpty(item[g.cguid]))
            item.set(g.cguid, getGuid());
        itemKeys.insert(item[g.cguid], keyOf(g, item));
    });
    lines.updateAll([&](Record& line) {
        const QString link = line[v.gditemguid];
        if (!link.isEmpty() && itemKeys.value(link, QString(QChar(0))) != keyOf(v, line))
            line.set(v.gditemguid, "");
        if (line[v.separategditem] && isEmpty(line[v.gditemguid]))
            line.set(v.gditemguid, getGuid());
        if (isEmpty(line[v.cguid]))
            line.set(v.cguid, getGuid());
    });

    QSet<QString> linked;
    for (const Record& line : lines.rows())
        linked.insert(line[v.gditemguid]);
    for (int position = items.count() - 1; position >= 0; --position) {
        if (!linked.contains(items.at(position)[g.cguid])) {
            items.moveTo(position);
            items.remove();
        }
    }

    // A line without an item joins the first existing item of its key.
    std::map<QString, QString> joinable;
    for (const Record& line : lines.rows()) {
        const QString link = line[v.gditemguid];
        if (!link.isEmpty() && !line[v.separategditem]) {
            const QString key = keyOf(v, line);
            if (const auto found = joinable.find(key); found == joinable.end() || link < found->second)
                joinable[key] = link;
        }
    }

    QList<Line> work;
    for (int position = 0; position < lines.count(); ++position) {
        const Record& line = lines.at(position);
        const QString key = keyOf(v, line);
        QString link = line[v.gditemguid];
        if (link.isEmpty())
            if (const auto found = joinable.find(key); found != joinable.end())
                link = found->second;
        work << Line{position,
                     key,
                     link,
                     line[v.goodsdesc],
                     line[v.nettomass],
                     line[v.nettoamount],
                     {},
                     {},
                     line[v.su1quantity],
                     line[v.calcsu1quantity]};
    }

    // The header's net mass, less what the lines give themselves, goes to the other lines by their amounts; charges
    // and discount go to all of them.
    QList<Decimal> amounts, openAmounts;
    Decimal givenMass;
    for (const Line& line : work) {
        amounts << line.nettoamount;
        if (line.nettomass.isZero())
            openAmounts << line.nettoamount;
        givenMass += line.nettomass;
    }
    const Decimal openMass = std::max(head[aisgdhead.totalnettomass] - givenMass, Decimal(0));
    const QList<Decimal> masses = sharesOf(openMass, openAmounts);
    const QList<Decimal> discounts = sharesOf(head[aisgdhead.totaldiscountamount], amounts);
    const QList<Decimal> charges = sharesOf(head[aisgdhead.totalchargeamount], amounts);
    for (int index = 0, open = 0; index < work.size(); ++index) {
        Line& line = work[index];
        if (line.nettomass.isZero())
            line.nettomass = masses[open++];
        line.discount = discounts[index];
        line.charge = charges[index];
    }

    // Each key of lines that joined no item becomes a new item. New items follow by key, and within a key in the
    // order of their first lines.
    QList<Group> groups;
    QHash<QString, qsizetype> groupOf;
    QHash<QString, QString> newLinks;
    for (Line& line : work) {
        if (line.link.isEmpty()) {
            QString& link = newLinks[line.key];
            if (link.isEmpty())
                link = getGuid();
            line.link = link;
        }
        if (!groupOf.contains(line.link)) {
            groupOf.insert(line.link, groups.size());
            groups << Group{line.key, line.link, line.position};
        }
        Group& totals = groups[groupOf.value(line.link)];
        totals.nettomass += line.nettomass;
        totals.nettoamount += line.nettoamount;
        totals.charge += line.charge;
        totals.discount += line.discount;
        totals.su1quantity += line.su1quantity;
        totals.calcsu1quantity += line.calcsu1quantity;
        totals.descriptions << line.description;
    }
    std::ranges::stable_sort(groups, {}, &Group::key);

    const Record headRow = head.row();
    const Record headCosts =
        cursor(aisgdheadspecmentval).hasRow() ? cursor(aisgdheadspecmentval).row() : aisgdheadspecmentval.blankRow();
    const auto headRows = [&](const Memo& memo, const Layout& layout) { return rowsFromXml(headRow[memo], layout); };
    const QString previousDocuments =
        memoFrom(headRows(aisgdhead.prevadmref, aisgdheadprevadmref), aisgditemprevadmref);
    const QString participants = memoFrom(headRows(aisgdhead.specmentpip, aisgdheadspecmentpip), aisgditemspecmentpip);
    const QString mentions = memoFrom(headRows(aisgdhead.specmentoth, aisgdheadspecmentoth), aisgditemspecmentoth);
    const QList<Record> headDocuments = headRows(aisgdhead.proddoccert, aisgdheadproddoccert);
    const QList<Record> headPackages = headRows(aisgdhead.packages, aisgdheadpackages);

    QHash<QString, int> itemAt;
    for (int position = 0; position < items.count(); ++position)
        itemAt.insert(items.at(position)[g.cguid], position);
    for (const Group& totals : groups) {
        const QString& link = totals.link;
        Record item;
        if (const auto found = itemAt.find(link); found != itemAt.end()) {
            items.moveTo(*found);
        } else {
            if (!dataAdd(aisgditem))
                throw Error("Imenovanje nije dodano.");
            item.set(g.cguid, link);
            const Record& line = lines.at(totals.firstLine);
            for (const Text* column : keyColumns(v))
                item.set(column->name, line[*column]);
            const CostAmounts& costs = aisgdheadspecmentval.costs;
            item.set(g.costs.cvxt1type, headCosts[costs.cvxt1type])
                .set(g.costs.cvxt2type, headCosts[costs.cvxt2type])
                .set(g.costs.cvxt3type, headCosts[costs.cvxt3type]);
            itemAt.insert(link, items.position());
        }
        item.set(g.reqproc, headRow[aisgdhead.reqproc])
            .set(g.prevproc, headRow[aisgdhead.prevproc])
            .set(g.comnatproc, headRow[aisgdhead.comnatproc])
            .set(g.nettomass, totals.nettomass)
            .set(g.goodsvalue, totals.nettoamount + totals.charge - totals.discount)
            .set(g.su1quantity, totals.su1quantity)
            .set(g.calcsu1quantity, totals.calcsu1quantity)
            .set(g.goodsdesc, joinedDescriptions(totals.descriptions))
            .set(g.prevadmref, previousDocuments)
            .set(g.specmentpip, participants)
            .set(g.specmentoth, mentions);
        items.assign(item);
        items.set(g.proddoccert, documentsOf(items.row(), headDocuments));
    }

    raspVal("_ALL_");

    QList<Record> packages = headPackages;
    for (int position = 0; position < items.count(); ++position) {
        items.assignAt(position, {{g.packages, memoFrom(packages, aisgditempackages)}});
        for (Record& row : packages)
            row.set(aisgdheadpackages.packagesnum, Decimal(0));
    }

    adjSumValues();

    for (const Line& line : work) {
        const Record& stored = lines.at(line.position);
        const auto found = itemAt.find(line.link);
        const QString number = found == itemAt.end() ? stored[v.gditemnum] : items.at(*found)[g.itemnum];
        if (stored[v.gditemguid] != line.link || stored[v.gditemnum] != number)
            lines.assignAt(line.position, {{v.gditemguid, line.link}, {v.gditemnum, number}});
    }

    items.moveTo(currentItem < items.count() ? currentItem : 0);
    moveInChildren(aisgditem);
    lines.moveTo(currentLine < lines.count() ? currentLine : 0);
    return {countedPackages(items.rows())};
}

} // namespace vestar
