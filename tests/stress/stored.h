#pragma once

// What must hold of a work area, whatever has happened to those who wrote to it.

#include "support/customs.h"

namespace vestar {

QStringList storedLrns();

/// Each declaration has the items that its header counts and weighs, and no item is without its header.
void expectWholeDeclarations();

/// Customs accepts and releases the declaration: two replies for its inbox.
void postReplies(Customs& customs, const QString& lrn);
/// The same two, as files from the desktop client.
void fileReplies(const QString& lrn);
/// Each of the two is stored once, and the declaration has its MRN and its status.
void expectRepliesArrived(const QString& lrn);

} // namespace vestar
