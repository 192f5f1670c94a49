#pragma once

#include <QStringList>

#include <functional>

namespace vestar {

class DataSession;

/// What an older form gives its print-manager form: the forms that it offers, the cursors that its prints read, and
/// what it does around each form that is printed.
struct OlderPrintRequest {
    QStringList formIds; ///< "PRIMKA;OTPREMNICA" split at ";"
    const DataSession* session = nullptr;
    std::function<void(const QString& formId)> preparePrintData;
    std::function<void(const QString& formId)> closePrintData;
};

/// Prints, or previews, one form over the session's cursors: in the variant and on the printer of this workstation's
/// `prn_path` row ("ETALON1" and the default printer where the row leaves them empty), with the variant's `obr_data`
/// paper lines and `copies` copies, at least one. The form's `dataenv` names the cursor in `cStartSelect` and may set
/// `cForWhile`, `cScope`, `nStartPage` and `nEndPage`. A workstation without a row prints nothing and is given an
/// empty one for the form; a missing variant, one that is no "GREPORT" and a missing template print nothing either.
/// False when nothing was printed. Throws Error for a template that cannot be laid out.
bool printOlderForm(const QString& formId, int copies, bool preview, const DataSession& session);

/// "Ispis": the offered forms, each with its tick and copies, "Pregled prije ispisa", "Ispis" and "Izlaz". "Ispis"
/// prints the ticked forms in turn and stays open; a form that fails is reported and does not stop the others.
void runOlderPrintManager(const OlderPrintRequest& request);

} // namespace vestar
