#pragma once

#include "platform/values/value.h"

namespace vestar {

class Layout;

enum class ColumnType { Text, Memo, Number, Integer, Logical, Date, DateTime, Blob };

/// The shape of one column, declared or found in a query's result.
struct ColumnSpec {
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 0;    ///< characters, or digits in all; 0 sets no limit
    int decimals = 0; ///< negative keeps every decimal

    Value::Type valueType() const;
    /// C, M, N, I, L, D, T or W.
    QChar typeLetter() const;
    Value blank() const;
    /// The value as the column stores it: text cut to the width and without trailing blanks, a number rounded to
    /// the decimals. Throws Error for another type and for a number with too many digits. Null stays null.
    Value fit(const Value& value) const;

    bool operator==(const ColumnSpec&) const = default;
};

/// What an index holds of a column: the column as it is stored, or a value worked out from it, which a query reads
/// from the index when it asks for the same (`keyTerm()` of platform/sql/conditions.h).
enum class KeyForm {
    Stored,
    Year,          ///< of a date
    TrimmedLength, ///< the characters of a text without the blanks around it
    Trimmed,       ///< a text without the blanks around it
};

/// The code list that a column's values come from: a row of table `lookup`, and the field of that list to return.
struct LookupRef {
    const char* id = "";
    const char* returnField = "";
    const char* templateName = "";
};

/// Who writes a column apart from the document's save, as what an authority answered or a status is (see Version),
/// and the status under which the other modules set it.
struct WrittenApart {
    enum By : char {
        nobody,       ///< the document's save writes it
        office,       ///< another piece of the office's work: an invoice of the document, a status of its own, a lock
        send,         ///< the send to a service, which records what left
        customs,      ///< what customs answered
        inspectorate, ///< what the sanitary inspectorate answered
        taxAuthority, ///< what the tax authority answered
        eInvoices     ///< what the service of electronic invoices answered
    };
    /// What a copy of the document does with it: what was answered, sent or recorded of the one document copied
    /// stays behind; a status that the copy is meant to carry on goes with it, as the import declaration's logistic
    /// status does.
    enum InACopy : bool { leftBehind, copied };

    By by = nobody;
    const char* status = ""; ///< "MOVREFNUM": the `statusname` of the tasks SETSTATUS that set it; "" for none
    InACopy inACopy = leftBehind;

    explicit operator bool() const { return by != nobody; }
    /// A copy of the document leaves it as a new document has it.
    bool leftBehindByACopy() const { return by != nobody && inACopy == leftBehind; }
    /// What a send or its answer stores changes what may be changed of the document: a save read before it is refused.
    bool comesWithASend() const { return by >= send; }
};

/// What the data dictionary and the database know of a column beyond its shape.
struct ColumnOptions {
    const char* caption = "";
    const char* statusText = "";
    LookupRef lookup;
    bool required = false;
    bool mustBeInLookup = false;
    bool mustBeUnique = false; ///< checked by the field control
    bool autoComplete = false;
    bool indexed = false;
    bool uniqueIndex = false; ///< enforced by the database
    bool secret = false;      ///< left out of lists, exports and logs
    WrittenApart writtenApart;
};

/// The name that a column is declared with: most are literals, a few are made at run time (a party's role and
/// the member). Either way the column keeps it in lower case.
class ColumnName {
public:
    ColumnName(const char* name) : m_literal(name) {}
    ColumnName(QString name) : m_text(std::move(name)) {}
    /// `prefix` followed by `name`: `{role, "name"}` names a party's column "consignorname".
    ColumnName(const QString& prefix, const char* name) : m_literal(name), m_text(prefix) {}

    /// A declared literal costs no allocation of its own: its text is kept for the rest of the run in blocks that
    /// every such name shares, so that columns are meant to be declared once, as static objects.
    QString lowerCased() const;

private:
    const char* m_literal = nullptr;
    QString m_text;
};

/// A column declared as a member of a Layout or Table, with which it registers itself.
class DeclaredColumn : public ColumnSpec {
public:
    DeclaredColumn(Layout* owner, const ColumnName& name, ColumnType type, int width, int decimals,
                   const ColumnOptions& options);
    ~DeclaredColumn();
    Q_DISABLE_COPY_MOVE(DeclaredColumn)

    const Layout& layout() const { return *m_owner; }
    const ColumnOptions& options() const { return m_options; }
    /// "gdhead.locrefnum"
    QString qualifiedName() const;

private:
    const Layout* m_owner;
    ColumnOptions m_options;
};

/// A declared column whose values are read and written as T.
template <class T>
class TypedColumn : public DeclaredColumn {
public:
    using Type = T;
    using DeclaredColumn::DeclaredColumn;
};

struct Text : TypedColumn<QString> {
    Text(Layout* owner, const ColumnName& name, int width, const ColumnOptions& options = {});
};

struct Memo : TypedColumn<QString> {
    Memo(Layout* owner, const ColumnName& name, const ColumnOptions& options = {});
};

struct Number : TypedColumn<Decimal> {
    Number(Layout* owner, const ColumnName& name, int digits, int decimals, const ColumnOptions& options = {});
};

struct Integer : TypedColumn<qint64> {
    Integer(Layout* owner, const ColumnName& name, const ColumnOptions& options = {});
};

struct Logical : TypedColumn<bool> {
    Logical(Layout* owner, const ColumnName& name, const ColumnOptions& options = {});
};

struct Date : TypedColumn<QDate> {
    Date(Layout* owner, const ColumnName& name, const ColumnOptions& options = {});
};

struct DateTime : TypedColumn<QDateTime> {
    DateTime(Layout* owner, const ColumnName& name, const ColumnOptions& options = {});
};

struct Blob : TypedColumn<QByteArray> {
    Blob(Layout* owner, const ColumnName& name, const ColumnOptions& options = {});
};

} // namespace vestar
