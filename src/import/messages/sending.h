#pragma once

// What the list of import declarations asks of customs for a declaration, given by its key (`uq_id`). Each decides
// on the declaration as it is stored at that moment, never on a list's row: another workstation may have fetched its
// MRN since the list was read.
//
// | the parameter's `scheme` | without an MRN | with an MRN |
// |---|---|---|
// | "CC414A" | nothing | the cancellation, whose reason is asked for; nothing when the dialog is closed |
// | "CC407A", when sending | goods presented | goods presented |
// | any other | the declaration, CC415A | the amendment, CC413A, with the parameter's `AmendmentTypeFlag` or "0" |
//
// A declaration that cannot be read, a message that cannot be written and a draft that cannot be stored are logged
// and told to the operator, and the answer is false; signing and sending tell their own failures.

#include "platform/values/record.h"

namespace vestar {

/// "SENDG2B": signs with the operator's card and sends. True when the service accepted the message.
bool sendImportDeclaration(const Record& key, const Record& parameter);

/// "EXPORT_G2B": leaves the unsigned message for the customs desktop client, in place of the earlier drafts of that
/// message of the same declaration. True when it was written.
bool draftImportDeclaration(const Record& key, const Record& parameter);

} // namespace vestar
