#pragma once

#include "platform/values/record.h"

namespace vestar {

class Controller;

/// A kind of request from customs, and the document that answers it.
struct Enquiry {
    const char* request; ///< its `doctype`
    const char* answer;  ///< the `doctype` of the task "NEWDOC" that starts the answer
    const char* module;  ///< whose "gdmrpfactory" keeps the answers
};

inline constexpr Enquiry nonArrivalEnquiry{"CC140", "CC141", "ncts"};
inline constexpr Enquiry nonExitEnquiry{"CC582", "CC583", "aes"};

/// Opens the answer to the first such request among the list's messages: the stored answer that has `mrn`, else a new
/// one that is filled from the request. False when there is no request, and when the module has no editor, of which
/// the operator is told.
bool answerFirstRequest(Controller& list, const Enquiry& enquiry, const QString& mrn = {});

} // namespace vestar
