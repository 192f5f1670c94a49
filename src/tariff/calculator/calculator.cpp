/*
 * Brings a calculation row up to date after the operator has changed one column. valProc2 takes
 * the row from the cursor, recalculated works on a copy, and the result is written back only when
 * all steps have succeeded. Within a run, rates, bases and the converted value are put into the
 * row first, because computeAmounts reads its whole input from there.
 */
#include "tariff/calculator/calculator.h"

#include "framework/tree/task.h"
#include "platform/cursor/cursor.h"
#include "tariff/calculator/amounts.h"
#include "tariff/calculator/questions.h"
#include "tariff/calculator/rates.h"

namespace vestar {
namespace {

const GuaAmtCalc& line = gditemguaamtcalc;

void takeTariffRates(Record& row, CalculatorDialogs& dialogs) {
    const QString number = row[line.tar_br];
    const TariffRates rates = garStope2(number, vrb2(number, dialogs));
    if (!rates.gap.isEmpty())
        dialogs.warn(rates.gap + ", pa carina i PDV nisu obračunati.");
    row.set(line.stopa, rates.items.toString());
    // The bases already in the row are passed along as the suggested answers.
    row.set(line.osn, inpDavOsn2(rates.items, ItemString(row[line.osn]), dialogs).toString());
}

// Both rates are stored even when they are zero. Without a currency rate the value in national
// currency is left untouched, so one typed by hand survives. An empty currency is mentioned only
// when there is an amount to convert.
void convertInvoiceValue(Record& row, CalculatorDialogs& dialogs) {
    const QString currency = row[line.valuta];
    const ExchangeRates rates = exchangeRates(currency);
    row.set(line.tecaj, rates.currency).set(line.tecajeur, rates.euro);
    if (!rates.currency.isZero())
        row.set(line.fakvrido, (row[line.fakvrival] * rates.currency).rounded());
    else if (!currency.isEmpty())
        dialogs.warn(QString("Nema tečaja za valutu %1. Upišite vrijednost u kunama.").arg(currency));
    else if (!row[line.fakvrival].isZero())
        dialogs.warn("Bez valute nema tečaja. Upišite valutu ili vrijednost u kunama.");
}

// Looking at the first levy of each part is enough, as getStopeObj2 never fills P2 without P1.
bool hasLevy(const ItemString& rates) {
    return rates.has("NOP1R") || rates.has("MNP1R") || rates.has("MXP1R");
}

void computeAmounts(Record& row, CalculatorDialogs& dialogs) {
    // A euro rate already in the row is kept, so only a missing one is looked up.
    if (row[line.tecajeur].isZero())
        row.set(line.tecajeur, exchangeRates(euroCode).euro);
    const CalculationInput input = CalculationInput::of(row);
    if (input.euroRate.isZero() && hasLevy(input.rates))
        dialogs.warn("Nema tečaja za euro pa prelevman nije obračunat.");

    const Breakdown amounts = calcGDav2(input);
    row.set(line.izndav, amounts.toCover).set(line.izntar, amounts.byTariff);
    row.set(line.iznmin, amounts.minimum.amount).set(line.kolmin, amounts.sensitiveQuantity);
}

} // namespace

Record recalculated(Record row, const DeclaredColumn& changed, CalculatorDialogs& dialogs) {
    // Columns are told apart by address, so `changed` must be a member of gditemguaamtcalc itself
    // and not a copy.
    if (&changed == &line.tar_br)
        takeTariffRates(row, dialogs);
    else if (row[line.stopa].isEmpty())
        row.set(line.stopa, garStope2(row[line.tar_br]).items.toString());

    if (&changed == &line.valuta || &changed == &line.fakvrival)
        convertInvoiceValue(row, dialogs);
    else if (&changed != &line.tar_br && &changed != &line.fakvrido)
        return row;
    computeAmounts(row, dialogs);
    return row;
}

bool valProc2(Cursor& rows, const DeclaredColumn& changed, CalculatorWindows& windows) {
    if (!rows.hasRow())
        return false;
    // The position is kept so that the result, or the clearing of the rates, goes to the row that
    // was read. The row must be announced before the calculation, since warnings are filed under
    // it.
    const int position = rows.position();
    windows.aboutRow(rows.recno(), rows[line.valuta] + '\n' + rows[line.tar_br]);
    const bool done = runGuarded([&] { rows.assignAt(position, recalculated(rows.row(), changed, windows)); });
    // The next calculation must not go on with the rates of the number before.
    if (!done && &changed == &line.tar_br)
        rows.assignAt(position, {{line.stopa, ""}});
    return done;
}

} // namespace vestar
