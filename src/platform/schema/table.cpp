/*
 * Answers questions about a layout by walking the list that its columns fill as they are
 * constructed. The blank row is built from that list in the same order, so a position found in the
 * row is also a position in the list. Table reads the column options anew on each call to derive
 * single-column indexes, the columns written apart and the words of a refused save. A Version sets
 * itself in its table when it is constructed.
 */
#include "platform/schema/table.h"

#include <QStringList>

#include <utility>

namespace vestar {

Layout::Layout(const QString& name, const QString& alias)
    : m_name(name), m_alias(alias.isEmpty() ? "ca__" + name : alias) {}

Layout::~Layout() = default;

std::vector<ColumnSpec> Layout::columnSpecs() const {
    std::vector<ColumnSpec> specs;
    specs.reserve(m_columns.size());
    // Copying as the base type leaves owner and options behind: the result holds shapes alone.
    for (const ColumnSpec* column : m_columns)
        specs.push_back(*column);
    return specs;
}

const DeclaredColumn* Layout::findColumn(const QString& name) const {
    // Positions in the blank row and in m_columns agree because blankRow() sets the columns in
    // list order, none of them twice.
    const int index = blankRow().indexOf(name);
    return index < 0 ? nullptr : m_columns[index];
}

Record Layout::blankRow() const {
    // Starts at the count already filled: with 4 of 6 columns present only the last two are added,
    // so columns that register after a first call still get in.
    for (size_t i = m_blankRow.size(); i < m_columns.size(); ++i) {
        Q_ASSERT_X(!m_blankRow.has(*m_columns[i]), qPrintable(m_columns[i]->qualifiedName()), "declared twice");
        m_blankRow.set(m_columns[i]->name, m_columns[i]->blank());
    }
    return m_blankRow;
}

Table::Table(const QString& name) : Layout(name) {}

std::vector<Table::Index> Table::tableIndexes() const {
    std::vector<Index> indexes;
    for (const DeclaredColumn* column : declaredColumns()) {
        // A column marked both ways gives one index, the unique one. Its `taken` stays null, since
        // only addIndex() can supply that text.
        if (column->options().indexed || column->options().uniqueIndex)
            indexes.push_back({{column}, column->options().uniqueIndex});
    }
    indexes.insert(indexes.end(), m_indexes.begin(), m_indexes.end());
    return indexes;
}

Record Table::writtenApartOf(const Record& row) const {
    Record apart;
    for (const DeclaredColumn* column : declaredColumns()) {
        // A column that the row lacks stays absent from the result, which keeps it distinct from
        // one holding a blank or null.
        if (column->options().writtenApart && row.has(*column))
            apart.set(column->name, row.at(column->name));
    }
    return apart;
}

const DeclaredColumn* Table::statusColumn(const QString& statusName) const {
    for (const DeclaredColumn* column : declaredColumns()) {
        const char* status = column->options().writtenApart.status;
        // Columns without a status hold "", which is skipped so that an empty statusName finds no
        // column.
        if (*status && statusName.compare(QLatin1String(status), Qt::CaseInsensitive) == 0)
            return column;
    }
    return nullptr;
}

namespace {

/// Who answers, as a sentence begins, and the verbs that agree with it.
struct Answerer {
    const char* who;
    const char* stored;
    const char* changed;
};

const Answerer* answererOf(WrittenApart::By by) {
    static const Answerer customs{"Carina", "upisala", "promijenila"};
    static const Answerer inspectorate{"Sanitarna inspekcija", "upisala", "promijenila"};
    static const Answerer taxAuthority{"Porezna uprava", "upisala", "promijenila"};
    static const Answerer eInvoices{"Servis eRačuna", "upisao", "promijenio"};
    switch (by) {
    case WrittenApart::customs: return &customs;
    case WrittenApart::inspectorate: return &inspectorate;
    case WrittenApart::taxAuthority: return &taxAuthority;
    case WrittenApart::eInvoices: return &eInvoices;
    // No service answers for the remaining kinds; storedMeanwhile() words those without an
    // answerer.
    default: return nullptr;
    }
}

/// The caption inside a sentence: "MRN", "status", "GSI broj".
QString captionInSentence(const DeclaredColumn& column) {
    QString caption = QString::fromUtf8(column.options().caption).trimmed();
    while (caption.endsWith(u':'))
        caption.chop(1);
    if (caption.isEmpty())
        return column.name;
    // A capital in second place marks an abbreviation: "GSI broj" stays as it is, "Status:"
    // becomes "status". A single letter is lowered.
    const bool isAbbreviation = caption.size() > 1 && caption[1].isUpper();
    if (!isAbbreviation)
        caption[0] = caption[0].toLower();
    return caption;
}

} // namespace

QString Table::storedMeanwhile(const QString& columnName, const Value& stored) const {
    const DeclaredColumn* column = findColumn(columnName);
    if (!column || !column->options().writtenApart.comesWithASend())
        return {};
    const Answerer* answerer = answererOf(column->options().writtenApart.by);
    // comesWithASend() has let through `send` and the four services, so only `send` gets here
    // without an answerer.
    if (!answerer)
        return version() ? version()->sentMessage() : "Dokument je u međuvremenu poslao drugi korisnik.";
    // Null, a value that is no text and a blank text all become empty here and take the general
    // wording below. A text of 40 characters is still quoted, one of 41 is not.
    const QString value = stored.isNull() || !stored.isText() ? QString() : stored.text().trimmed();
    // A short text says itself; a long one, a blank and anything else only that it changed.
    if (value.isEmpty() || value.size() > 40 || value.contains(u'\n'))
        return QString("%1 je u međuvremenu %2 %3.").arg(answerer->who, answerer->changed, captionInSentence(*column));
    // All four texts go in by one arg() call, so a "%1" within the stored value is not taken for a
    // place to fill.
    return QString("%1 je u međuvremenu %2 %3 %4.")
        .arg(answerer->who, answerer->stored, captionInSentence(*column), value);
}

void Table::addIndex(Index index) {
    m_indexes.push_back(std::move(index));
}

void Table::keptByTheDatabase(Kept kept) {
    m_kept.push_back(std::move(kept));
}

void Table::rowsOf(const Table& header) {
    // Only the address is kept and nothing is read from the header, which may be a global that is
    // not initialised yet. It must outlive this table.
    m_header = &header;
}

Version::Version(Table* table, const char* document)
    : Integer(table, "docversion", {.caption = "Verzija"}), m_document(document) {
    // The Table base is complete before a derived table's members are constructed, so m_version is
    // already null when the first Version arrives.
    Q_ASSERT_X(!table->m_version, qPrintable(table->layoutName()), "has two versions");
    table->m_version = this;
}

QString Version::conflictMessage() const {
    return QString::fromUtf8(m_document) + " je u međuvremenu promijenio drugi korisnik.";
}

QString Version::goneMessage() const {
    return QString::fromUtf8(m_document) + " je u međuvremenu obrisao drugi korisnik.";
}

QString Version::sentMessage() const {
    return QString::fromUtf8(m_document) + " je u međuvremenu poslao drugi korisnik.";
}

bool isRecordKey(const QString& columnName) {
    static const QStringList keys{"uq_id", "cguid", "puq_id", "pcguid"};
    return keys.contains(columnName, Qt::CaseInsensitive);
}

} // namespace vestar
