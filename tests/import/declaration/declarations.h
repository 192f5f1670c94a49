/*
 * Supplies the import tests with a loaded sample tariff and with a header and items that serve as
 * a faultless starting point. Tests copy these records, change a few fields and compare the
 * findings, which are shortened to codes or the beginnings of texts. The builders are static and
 * return new records, so a test can alter one without touching another.
 */
#pragma once

#include "data/database/db.h"
#include "data/database/work_area.h"
#include "framework/caches/local_tables.h"
#include "import/declaration/rules.h"
#include "import/declaration/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/resources.h"
#include "support/office.h"

namespace vestar {

/// An import of machine parts from China, released for free circulation in Zagreb, that breaks no rule.
struct ImportDeclarations : testing::Test {
    // The local tables are refreshed after the sample rows are loaded, as a refresh before that
    // would not pick them up.
    ImportDeclarations() {
        loadRows(db(), resourcePath("sample"), "taric");
        refreshLocalTables();
    }

    // As a member it exists before the constructor body uses the database, and it outlives the
    // members of derived fixtures, such as a session or a model.
    Office office;

    // The fields agree with each other, so changing one can break a rule that reads another. The
    // declarant and the principal share one tin, for example, which passes with declarantrepcode 2
    // but is reported as NP4009 with 1.
    static Record soundHead() {
        const auto& h = aisgdhead;
        return Record(h.blankRow())
            .set(h.locrefnum, "26HRAIS0000000012")
            .set(h.decldate, QDate(2026, 12, 14))
            .set(h.declplace, "Zagreb")
            .set(h.typeofdecl1, "IM")
            .set(h.typeofdecl2, "A")
            .set(h.gdssbmtcode, "1")
            .set(h.reqproc, "40")
            .set(h.prevproc, "00")
            .set(h.comnatproc, "000")
            .set(h.methdetval, "1")
            .set(h.transactcode, "11")
            .set(h.exporter.name, "Shenzhen Gear Co.")
            .set(h.exporter.tin, "CN9144030012")
            .set(h.consignee.name, "Strojopromet d.o.o.")
            .set(h.consignee.tin, "HR12345678903")
            .set(h.consignee.ctycode, "HR")
            .set(h.declarant.name, "Vestar špedicija d.o.o.")
            .set(h.declarant.tin, "HR98765432106")
            .set(h.declarantrepcode, "2")
            .set(h.principal.name, "Vestar špedicija d.o.o.")
            .set(h.principal.tin, "HR98765432106")
            .set(h.ctydispexpcode, "CN")
            .set(h.ctydestcode, "HR")
            .set(h.ctyorigcode, "CN")
            .set(h.dlvtermcode, "CIF")
            .set(h.dlvplacecode, "2")
            .set(h.dlvplacename, "Rijeka")
            .set(h.placeofgoods, "HR030007 Skladište Jankomir")
            .set(h.impcustoffrefnum, "HR030007")
            .set(h.entcustoffrefnum, "HR020001")
            .set(h.brdtransmode, "1")
            .set(h.inltransmode, "3")
            .set(h.idtrmdest, "ZG1234AB")
            .set(h.nattrmcrossbrd, "PA")
            .set(h.datatrancurr, "EUR")
            .set(h.exchgrate, 1)
            .set(h.totalnumitems, 2)
            .set(h.totalnumpackages, 3)
            .set(h.guacode, "J0000")
            .set(h.specmentval, rowsToXml(aisgdheadspecmentval.columnSpecs(), {aisgdheadspecmentval.blankRow()}));
    }

    /// Embedded rows as their memo holds them.
    static QString rows(const Layout& layout, const QList<Record>& rows) {
        // Each row is laid over a blank one, so callers name only the columns they care about and
        // the XML still has a value for the rest.
        QList<Record> full;
        for (const Record& row : rows)
            full << Record(layout.blankRow()).merge(row);
        return rowsToXml(layout.columnSpecs(), full);
    }

    /// Laptops from China at the full duty of nought, with their invoice, packages and previous document.
    static Record soundItem(int number) {
        // The three lists have one row each, with little more than a kind or type filled in. A
        // test that sets one of these memos replaces the whole list.
        const auto& i = aisgditem;
        return Record(i.blankRow())
            .set(i.itemnum, QString::number(number))
            .set(i.goodsdesc, "Prijenosna računala")
            .set(i.commodcode, "8471300000")
            .set(i.preferential, "100")
            .set(i.ctyorigcode, "CN")
            .set(i.reqproc, "40")
            .set(i.prevproc, "00")
            .set(i.grossmass, 130)
            .set(i.nettomass, 120)
            .set(i.su1code, "NAR")
            .set(i.su1quantity, 50)
            .set(i.goodsvalue, 5000)
            .set(i.custvalue, 5100)
            .set(i.statvalue, 5100)
            .set(i.packages, rows(aisgditempackages, {{{aisgditempackages.packageskind, "CT"}}}))
            .set(i.prevadmref, rows(aisgditemprevadmref, {{{aisgditemprevadmref.doctype, "Z"}}}))
            .set(i.proddoccert, rows(aisgditemproddoccert, {{{aisgditemproddoccert.doctype, "N380"}}}));
    }
    // Two items numbered 1 and 2, in line with the totalnumitems of the sound header.
    static QList<Record> soundItems() { return {soundItem(1), soundItem(2)}; }

    /// Codes of the findings, or for a finding without a code the beginning of its text.
    static QStringList found(const Findings& findings, int textLength = 12) {
        // Keeps the order and any duplicates of the findings, so comparing the result checks both.
        // With a textLength of 9, "Roba podnesena je obavezan podatak." becomes "Roba podn".
        QStringList codes;
        for (const Finding& finding : findings.entries())
            codes << (finding.errorCode.isEmpty() ? finding.errorDesc.left(textLength) : finding.errorCode);
        return codes;
    }
};

} // namespace vestar
