#pragma once

#include "platform/schema/table.h"
#include "platform/sql/sql.h"

namespace vestar {

class Database;

/// How an authority reads the numbers that it is sent, where it reads them otherwise than as text: the tax authority
/// reads an invoice's as its sequential number, premises mark and device mark. A number that it cannot read is never
/// stored, and one that it reads as another document's is held by that document, whatever the scope's keys.
struct NumberForm {
    /// What two numbers have alike when the authority reads them as one.
    QString (*identity)(const QString& number);
    /// Why the authority cannot read the number, in words for the operator; "" when it can. `made` when the
    /// expression gave it, so that the words can say where a missing part is set.
    QString (*fault)(const QString& number, bool made);
    /// A number typed, as it is stored.
    QString (*written)(const QString& number);
    /// The documents whose numbers the authority reads.
    Sql (*read)();
    /// The columns in which each document that the authority reads holds the two parts of its number by which the
    /// authority places it: the sequence (the premises mark) and the ordinal in it; any other document holds a blank
    /// and 0 there. Declared with placeIndex(), they let a number's holders and its sequence's highest be looked up.
    const DeclaredColumn* sequence;
    const DeclaredColumn* ordinal;
    /// The sequence and the ordinal of a number that the authority can read.
    QString (*sequenceOf)(const QString& number);
    qint64 (*ordinalOf)(const QString& number);
};

/// The stored documents that share one sequence of numbers: the rows of `table` whose `keys` hold the values of the
/// document being numbered (a receipt's group, an invoice's group and business unit, a voucher's cash desk, business
/// unit and type). `number` is the column that receives the number, `date` the document's date. With
/// `uniqueWithinYear`, a number must be unique only among the documents of the same year, so that a sequence that
/// restarts each year may give last year's numbers again, as numbers of the form number/premises/device do. Two
/// numbers of the scope are one when their texts are; with a `form`, a number is also held by each document that the
/// authority reads, of any scope (of the row's year where numbers are unique within it), whose number it reads as one,
/// and a made number follows the highest ordinal of the year that the authority reads in the same sequence
/// (NumberForm::sequence), whatever their scope.
struct NumberingScope {
    const Table& table;
    /// What the operator calls a document of the table, in a refusal that names the one holding a number: "račun".
    QString kind;
    const DeclaredColumn& number;
    std::vector<const DeclaredColumn*> keys;
    const DeclaredColumn& date;
    bool uniqueWithinYear = false;
    const NumberForm* form = nullptr;
};

/// Evaluates a numbering expression as operators write it (docs/numbering.md): each part between "<<" and ">>" is
/// put in as the text of its value, then the whole is evaluated as one expression, whose value, as text without
/// surrounding blanks, is the number. Both steps see only the members of `names`, a record's fields as `name.field`,
/// and the functions of the expression language, none of which reaches files, programs, the database or settings.
/// Throws ParseError for a faulty expression, also for a function or name that it does not know in a branch that
/// the evaluation would not take.
QString evaluateNumbering(const QString& expression, const Record& names);

/// Gives `row` its number in the scope; call it from a model's `numberRow`, inside the transaction of the save. It
/// holds the scope until that transaction ends, so that two workstations saving at once never draw one number and a
/// save that fails has drawn none. A row whose number is empty gets `expression`'s, evaluated with `names`, with the
/// newest stored document of the scope (highest `uq_id`) dated in the row's year as `loLast`: when that year has none
/// yet, the newest dated before it, and a blank row of the table when there is none at all. A row not dated yet counts
/// as dated today. The row itself is under the table's cursor alias (`ca__invhead`). With a `form`, the number made so
/// tells the sequence, and the expression is evaluated first with the document of the highest ordinal of the row's year
/// that the authority reads in that sequence as `loLast`, unless that is the newest itself, and then with the newest;
/// where the number made after that highest is held, the documents of the scope's year that hold it and the numbers
/// after it are followed before the newest, the lowest number first, so that the number is the first free one after the
/// highest; a number that the authority reads in that sequence at or before its highest is not free. A number made so
/// is never one that another document holds: when it is, the expression is evaluated again with the document saved
/// before the newest as `loLast`, and then with each of the other documents of that year, the highest number first (a
/// longer number is the higher; of two as long, the one later in the alphabet), until a free number comes; with a
/// `form`, then with the others of the sequence, the highest ordinal first; then the years before, and the years after,
/// each so. So numbering goes on past a number typed into a gap, after a year typed in backwards and past the numbers
/// of the other scopes of a sequence that the authority reads, in a few queries however long the year, as the newest
/// comes from newestIndex(), the highest numbers from sequenceIndex() and those of a form from placeIndex(). A number
/// that the row holds as it is stored is only checked, as it is, and with a `form` also as the authority reads it when
/// the stored row was not one that it reads or was dated in another year; one newly typed is read without the blanks
/// around it, written as the form writes it, and stored so. Throws Error::refused, with words for the operator, for an
/// empty result, a number too long for its column, a number typed that another document holds, a number that the
/// authority cannot read, and an expression that gives no free number; ParseError for a faulty expression. Where
/// another document holds the number, the words name that document by its kind, number and year: "Broj 2/ZG1/3 već
/// ima drugi dokument: račun 2/ZG1/2 iz 2026. godine."
void takeNumber(Database& database, const NumberingScope& scope, Record& row, const QString& expression,
                const Record& names = {});

/// The index that takeNumber() reads a sequence's highest numbers of a year from, a page at a time: the sequence's
/// `keys`, the year of `date`, the length and the text of `number` without the blanks around it, and the key. Declare
/// it with the table, once for each set of keys and number that a NumberingScope of it has: `addIndex(sequenceIndex(
/// *this, {&fltgroup, &ouaccntcode}, docdate, docrefnum))`, and newestIndex() once for each set of keys.
Table::Index sequenceIndex(const Table& table, const std::vector<const DeclaredColumn*>& keys,
                           const DeclaredColumn& date, const DeclaredColumn& number);

/// The index that takeNumber() reads the newest document of a sequence's year from: the sequence's `keys`, the year of
/// `date` and the key.
Table::Index newestIndex(const Table& table, const std::vector<const DeclaredColumn*>& keys,
                         const DeclaredColumn& date);

/// The index that takeNumber() reads the documents of a form's sequence from, the holders of a number and the highest
/// ordinals of a year: the form's `sequence`, the year of `date`, its `ordinal` and the key.
Table::Index placeIndex(const Table& table, const DeclaredColumn& sequence, const DeclaredColumn& date,
                        const DeclaredColumn& ordinal);

/// The row without the columns that `layout` marks secret: the way to hand a numbering expression a record of the
/// context (the firm, the business unit, the operator, the workstation).
Record withoutSecrets(const Layout& layout, Record row);

} // namespace vestar
