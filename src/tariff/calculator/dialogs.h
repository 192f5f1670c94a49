#pragma once

#include "platform/values/decimal.h"

#include <QHash>
#include <QStringList>

namespace vestar {

struct ProductKind {
    QString code;
    QString description;
};

/// One quantity that a rate is charged on.
struct BaseQuestion {
    QString name;    ///< of its field
    QString heading; ///< the rate; "" continues under the heading before
    QString label;
    QString unit;
    QStringList codes; ///< the items of the base string that take the answer
    Decimal value;
    bool asked = true; ///< false is stored again as it is
};

/// What the calculator asks and tells the operator.
class CalculatorDialogs {
public:
    virtual ~CalculatorDialogs() = default;

    /// The code of the kind chosen; "" when there is none to choose from.
    virtual QString chooseProductKind(const QList<ProductKind>& kinds) = 0;
    /// Puts the answers into `value`; giving up leaves them as they are.
    virtual void askBases(QList<BaseQuestion>& questions) = 0;
    virtual void warn(const QString& text) = 0;
};

/// The modal windows "Podaci o proizvodu" and "Unos osnovica za obračun". Warnings are passing notices, which let the
/// operator type on; one about a row is not told again while the row keeps its currency and tariff number.
class CalculatorWindows : public CalculatorDialogs {
public:
    QString chooseProductKind(const QList<ProductKind>& kinds) override;
    void askBases(QList<BaseQuestion>& questions) override;
    void warn(const QString& text) override;

    /// The row, by its record number, that the next warnings are about, and what they depend on.
    void aboutRow(int recno, const QString& inputs);

private:
    struct Told {
        QString inputs;
        QStringList texts;
    };
    QHash<int, Told> m_told;
    int m_recno = 0;
};

} // namespace vestar
