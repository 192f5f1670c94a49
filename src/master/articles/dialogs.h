#pragma once

#include "master/articles/import.h"

#include <optional>

namespace vestar {

// Each dialog starts at the given choice, and gives nothing when it is closed without "Snimi".

struct ExportChoice {
    enum class Scope { Article = 1, Supplier, Catalogue };

    Scope scope = Scope::Article;
    QString supplierName;
    QString catalogueId;
    QString format = "xml";
};

struct PreviewExportChoice {
    bool onlyNew = true;
    QString format = "xml";
};

std::optional<ExportChoice> askExportChoice(const ExportChoice& start);
std::optional<ImportChoice> askImportChoice(const ImportChoice& start = {});
std::optional<PreviewExportChoice> askPreviewExportChoice(const PreviewExportChoice& start = {});

/// Asks for a file's name and writes it. Without a name nothing is written.
void saveAs(const QString& format, const QByteArray& content);

inline constexpr const char* articleImportCaption = "Uvoz podataka o artiklima. Odaberite način uvoza.";

} // namespace vestar
