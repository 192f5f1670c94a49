#pragma once

namespace vestar {

class Registry;

/// The catalogue of the goods that clients buy and sell ("articles"). Its data component's getData() also gives a file
/// in `data`, for a format "XML", "XLS" or "CSV" and one of the schemes "Article" (the one that was read), "Supplier"
/// (option `SupplierName`) and "Catalogue" (option `CatalogueID`).
void installArticles(Registry& registry);

} // namespace vestar
