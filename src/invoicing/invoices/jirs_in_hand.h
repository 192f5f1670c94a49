#pragma once

#include "platform/values/record.h"

#include <QString>

#include <optional>

namespace vestar {

/// A JIR that the tax authority gave, from the moment it came until its store with the invoice is known to stand. This
/// workstation holds it in a file of its own, in the user's data folder, which outlives the program: where the program
/// ends before the store stood, or the store failed or its outcome is not known, the next fiscalisation of the invoice
/// on this workstation, or its next start in the same work area, stores it, or finds it stored, and the authority is
/// never asked for another. The JIR and the security code are printed on the invoice, so the file holds no secret.
struct JirInHand {
    QString invoice;  ///< the invoice's `cguid`
    QString workArea; ///< the name of the work area whose invoice it is
    QString number;   ///< the invoice's number, for the words
    QString jir;
    QString code;      ///< the security code of the request that it answers
    bool late = false; ///< whether that request was a late delivery, as the invoice then says
    /// Where the store's outcome was not known, the mark of its commit, by which a later look finds whether it stood
    /// (lookForMark()).
    QString mark;

    /// What goes onto the invoice: the JIR, whether the record that it answers is a late delivery, and the lock.
    Record onTheInvoice() const;
};

/// The JIRs that this workstation holds for the work area that is open. An entry of their file that is not whole (its
/// invoice, a JIR of the tax authority's form, a security code of 32 hexadecimal digits, and the rest of their kinds)
/// is no JIR, nor is anything of a file that is not what this workstation writes: its invoice goes again as a late
/// delivery of the same record. Throws Error only when the file is there and cannot be read at all.
QList<JirInHand> jirsInHand();
/// The one held for the invoice of `cguid` in the work area that is open. Throws as jirsInHand().
std::optional<JirInHand> jirInHand(const QString& cguid);
/// Keeps `jir` for its invoice, in place of one held for it before, in a file that is replaced whole, so that it is
/// there whenever the operator is told of it. A file that is damaged is first kept aside as keepDamagedJirsAside()
/// does, and logged. Throws Error when the file cannot be written.
void holdJir(const JirInHand& jir);
/// Lets the JIR held for the invoice of `cguid` in the work area that is open go, where one is held, as holdJir()
/// changes the file. Throws Error when the file cannot be written.
void letJirGo(const QString& cguid);
/// Where the file of the held JIRs is damaged (it is no file that this workstation writes, or an entry of it is not
/// whole): renames it, in its folder, to a name of its own that says so, logs that, and puts in its place the entries
/// that are whole. Answers what the operator is to be told of it: what was kept where, and that an invoice whose JIR
/// it held goes again as a late delivery of the same record; none where the file is sound. Throws Error when the file
/// cannot be read, renamed or written.
std::optional<QString> keepDamagedJirsAside();

} // namespace vestar
