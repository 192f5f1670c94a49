#pragma once

// The folders of the customs authority's desktop client. A missing one reads as empty. A file that cannot be read,
// stored or moved is logged and stays where it is, and the rest goes on.

#include <QDir>

namespace vestar {

/// "drafts", "sent", "inbox", "archive" or "retired", under "g2b.datapath".
QDir clientFolder(const QString& name);

enum class SentFiles { All, Recent };

/// Stores the sent documents and the responses to them, and archives those that an earlier read has stored.
void readSentFiles(SentFiles which);
/// The same for the documents from customs.
void readReceivedFiles();
/// Moves the archived files from before yesterday into a folder for their month.
void retireMsg();

} // namespace vestar
