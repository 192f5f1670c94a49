#pragma once

#include "data/model/model.h"

#include <optional>

namespace vestar {

struct GsiAnswer;
struct Trader;

/// A header and its items, in the order in which they were added.
Sources sanitarySources();

/// The request XML in one of its two encodings, with what the inspectorate needs and the request lacks.
struct SanitaryXml {
    QByteArray data;
    QString errors; ///< a line for each missing value; "" when nothing is missing
};

/// A sanitary request and its items. Format "XML" of getData() gives the request in UTF-16 as `data`.
class SanitaryModel : public Model {
public:
    using Model::Model;

    enum class Encoding { Utf8, Utf16le };

    /// The current request as the inspectorate reads it. The missing data is also shown in the error list. A request
    /// of none of the four kinds gives no data: the operator is told to choose its kind.
    SanitaryXml writeRequest(Encoding encoding);
    /// The same, shown a second time when data is missing; the bytes alone.
    QByteArray genXml(Encoding encoding = Encoding::Utf16le);

    /// Sends the stored current request to the inspectorate and keeps the number that it answers. Nothing when
    /// nothing was sent or no answer came; the operator has been told why.
    std::optional<GsiAnswer> gsiSubmit();

    // Hand-overs into a new request, which stays unsaved. Each answers whether it wrote anything, and then marks the
    // request changed.

    /// From a transit declaration's document object: parties, declaration data and one item.
    bool takeTransitDeclaration(const Record& declaration);
    /// From an import declaration's document object: parties, declaration data and an item for each of its items.
    bool takeImportDeclaration(const Record& declaration);
    /// From another request's document object: everything but its keys, number, stamps, date, place and the
    /// inspectorate's number.
    bool takeClone(const Record& source);

    Record getData(const DataRequest& request) override;

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    void numberRow(DataSource& source, Record& row) override;

private:
    void fillItemFromDeclaration(const Record& item);
    void takeConsigneeAsImporter(const Record& declaration);
    void takeDeclarationData(const Record& declaration);
};

/// The office and the operator as the filing party of a new request of either kind.
Record filingOffice(const Trader& principal);

} // namespace vestar
