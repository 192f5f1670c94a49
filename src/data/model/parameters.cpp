/*
 * Builds search parameters in code and converts them, query orders and data requests from the flat
 * records of task parameters. Each factory sets a mode and the members that go with it, and the
 * chained setters then refine that same object. Reading is lenient: mode words are trimmed and put
 * in upper case before they are compared, and an unknown or missing one gives the empty case
 * instead of an error.
 */
#include "data/model/parameters.h"

namespace vestar {
namespace {

// The index of a word is the integer value of its mode, so "FLD" at 3 stands for Mode::Fld.
// toRecord() and fromRecord() both rely on this, so a new mode needs its word at the same
// position.
const QStringList searchModes = {"", "OBJID", "EXP", "FLD", "PART"}; // in the order of SearchParam::Mode

QString word(const Record& parameter, const QString& name, const QString& fallback = {}) {
    const QString text = parameter.value(name).text().trimmed().toUpper();
    return text.isEmpty() ? fallback : text;
}

} // namespace

SearchParam SearchParam::byKey(Record key) {
    return {.mode = Mode::ObjId, .objId = std::move(key)};
}

SearchParam SearchParam::byField(const QString& field, Value value) {
    return {.mode = Mode::Fld, .field = field, .value = std::move(value)};
}

SearchParam SearchParam::beginningWith(const QString& field, Value value) {
    return {.mode = Mode::Part, .field = field, .value = std::move(value), .comparison = "="};
}

// Differs from beginningWith() only in `comparison`, which matters in a query alone.
SearchParam SearchParam::containing(const QString& field, Value value) {
    return {.mode = Mode::Part, .field = field, .value = std::move(value), .comparison = "$"};
}

SearchParam SearchParam::where(Sql condition) {
    return {.mode = Mode::Exp, .condition = std::move(condition)};
}

SearchParam SearchParam::matching(RowTest test) {
    return {.mode = Mode::Exp, .test = std::move(test)};
}

SearchParam& SearchParam::in(SourceRef other) {
    source = std::move(other);
    return *this;
}

SearchParam& SearchParam::named(const QString& filterName) {
    name = filterName;
    return *this;
}

// Works on the value held at the time of the call, so a value assigned later keeps its case.
SearchParam& SearchParam::ignoringCase() {
    upperCase = true;
    // A value that is not text keeps its type.
    if (value.isText())
        value = value.text().toUpper();
    return *this;
}

Record SearchParam::toRecord() const {
    return {{"alias", source.alias},
            {"searchmode", searchModes[int(mode)]},
            {"searchmethod", setsFilter ? "SF" : "LO"},
            {"objid", objId},
            {"searchexp", expression},
            {"searchsql", condition.text()},
            {"searchsqlvalues", condition.values()},
            {"searchfld", field},
            {"searchval", value},
            {"searchoper", comparison},
            {"searchmodi", upperCase ? "U" : ""},
            {"searchname", name}};
}

// The filter name goes through word(), so "srch" comes back as "SRCH".
SearchParam SearchParam::fromRecord(const Record& parameter) {
    // An unknown word has index -1, which max() raises to 0, Mode::None; "part" gives 4,
    // Mode::Part.
    return {.source = parameter.value("alias").text(),
            .mode = Mode(std::max<qsizetype>(searchModes.indexOf(word(parameter, "searchmode")), 0)),
            .objId = parameter.value("objid").record(),
            .condition = Sql(parameter.value("searchsql").text(), parameter.value("searchsqlvalues").list()),
            .expression = parameter.value("searchexp").text(),
            .field = parameter.value("searchfld").text().trimmed(),
            .value = parameter.value("searchval"),
            .comparison = word(parameter, "searchoper", "=="),
            .upperCase = word(parameter, "searchmodi") == "U",
            .setsFilter = word(parameter, "searchmethod") == "SF",
            .name = word(parameter, "searchname")};
}

OrderParam OrderParam::fromRecord(const Record& parameter) {
    OrderParam order{.source = parameter.value("alias").text()};
    // Any mode but these two leaves `keys` and `field` empty, which removes the order.
    const QString mode = word(parameter, "ordermode");
    if (mode == "EXP")
        order.keys = parseOrder(parameter.value("orderexp").text());
    if (mode == "FLD") {
        order.field = parameter.value("orderfld").text().trimmed();
        order.descending = word(parameter, "orderdir") == "DESC";
    }
    return order;
}

DataRequest DataRequest::fromRecord(const Record& parameter) {
    static const QHash<QString, Mode> modes = {{"RC", Mode::Row}, {"RSET", Mode::RowSet}, {"OBJ", Mode::Object}};
    const QString mode = word(parameter, "retmode");
    // For a field the beginning "FLD" is enough; the other words must match whole, and an unknown
    // one gives Mode::None.
    return {.mode = mode.startsWith("FLD") ? Mode::Field : modes.value(mode, Mode::None),
            .source = parameter.value("alias").text(),
            .fieldName = parameter.value("fldname").text().trimmed(),
            .format = word(parameter, "format", "OBJECT"),
            .scheme = parameter.value("scheme").text(),
            .options = parameter};
}

} // namespace vestar
