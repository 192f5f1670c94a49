#pragma once

#include "intrastat/declaration/model.h"
#include "intrastat/invoices/model.h"
#include "workstation/declarations.h"

namespace vestar {

/// Source invoices, numbered by the workstation's process and a count, as a supplier would have numbered them; the
/// message is the invoice's own file, identified by its number.
class SourceInvoiceClerk : public ModelClerk<SourceInvoiceModel> {
public:
    SourceInvoiceClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
    QString writeMessage() override;

    /// The stored header of the last one.
    const Record& head();

private:
    void save();

    int m_made = 0;
};

/// Intrastat declarations, each over a source invoice of its own that it links; the number is from counter "INST" and
/// the message an IR001A, identified by its trader's message id. Removing one removes its invoice after it.
class IntrastatClerk : public ModelClerk<IntrastatModel> {
public:
    IntrastatClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
    QString writeMessage() override;
    void open(const QString& number) override;
    std::vector<qint64> amend(const QString& place) override;
    bool send(const QString& number) override;

private:
    void save();

    SourceInvoiceClerk m_invoices;
};

} // namespace vestar
