#pragma once

#include "platform/values/record.h"

#include <QStringList>

#include <functional>

namespace vestar {

class DataSession;

/// What an older form gives its print form: the forms that it offers, the cursors that its prints read, and what it
/// does around each form that is printed.
struct OlderPrintRequest {
    QStringList formIds; ///< "PRIMKA;OTPREMNICA" split at ";"
    const DataSession* session = nullptr;
    /// The cursor printed where a form's `dataenv` names none in `cStartSelect`; empty makes that an error.
    QString defaultCursor;
    /// Readies the form's print data; false leaves the form unprinted this time.
    std::function<bool(const QString& formId)> preparePrintData;
    std::function<void(const QString& formId)> closePrintData;
};

/// One form ticked in a print form's list.
struct OlderPrintChoice {
    QString formId;
    QString name;
    int copies = 1;
};

/// The `obrasci` rows of the forms offered, in the order given; an id that names no form is left out.
QList<Record> offeredOlderForms(const QStringList& formIds);

/// Prints, or previews, one form over the session's cursors: in the variant and on the printer of this workstation's
/// `prn_path` row ("ETALON1" and the default printer where the row leaves them empty), with the variant's `obr_data`
/// paper lines and `copies` copies, at least one. The form's `dataenv` names the cursor in `cStartSelect` and may set
/// `cForWhile`, `cScope`, `nStartPage` and `nEndPage`. A workstation without a row prints nothing and is given an
/// empty one for the form; a missing variant, one that is no "GREPORT" and a missing template print nothing either.
/// `defaultCursor` is read where `cStartSelect` is missing. False when nothing was printed. Throws Error for a template
/// that cannot be laid out.
bool printOlderForm(const QString& formId, int copies, bool preview, const DataSession& session,
                    const QString& defaultCursor = {});

/// Prints, or previews, the ticked forms in turn with `printOlderForm`, readying and closing each one's print data
/// around it; a form that fails is reported and does not stop the others. The number of forms printed.
int printOlderForms(const QList<OlderPrintChoice>& ticked, bool preview, const OlderPrintRequest& request);

/// Opens the print form (OlderPrintForm) over the offered forms, none ticked, until "Izlaz"; "Ispis" prints the
/// ticked forms by `printOlderForms` and leaves it open.
void runOlderPrintManager(const OlderPrintRequest& request);

} // namespace vestar
