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
    /// Of those, the ones whose stored number may be read as `number`: a condition for the database, met by every
    /// number of the same identity.
    Sql (*mayBe)(const DeclaredColumn& column, const QString& number);
    /// Of those, the ones whose numbers the authority reads as one sequence with `number`, whatever their scope: a
    /// condition for the database, met by the numbers of that sequence as they are written.
    Sql (*sameSequence)(const DeclaredColumn& column, const QString& number);
};

/// The stored documents that share one sequence of numbers: the rows of `table` whose `keys` hold the values of the
/// document being numbered (a receipt's group, an invoice's group and business unit, a voucher's cash desk, business
/// unit and type). `number` is the column that receives the number, `date` the document's date. With
/// `uniqueWithinYear`, a number must be unique only among the documents of the same year, so that a sequence that
/// restarts each year may give last year's numbers again, as numbers of the form number/premises/device do. Two
/// numbers of the scope are one when their texts are; with a `form`, a number is also held by each document that the
/// authority reads, of any scope (of the row's year where numbers are unique within it), whose number it reads as one,
/// and a made number that another document holds so follows the highest of the year's numbers that the authority
/// reads in the same sequence (NumberForm::sameSequence), whatever their scope.
struct NumberingScope {
    const Table& table;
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
/// as dated today. The row itself is under the table's cursor alias (`ca__invhead`). A number made so is never one
/// that another document holds: when it is, the expression is evaluated again with the document saved before the
/// newest as `loLast`, and then with each of the other documents of that year, the highest number first (a longer
/// number is the higher; of two as long, the one later in the alphabet), until a free number comes; then the years
/// before, and the years after, each so. With a `form`, the documents of the row's year whose numbers the authority
/// reads in the sequence of the first number held come before the scope's others. So numbering goes on past a number
/// typed into a gap, after a year typed in backwards and past the numbers of the other scopes of a sequence that the
/// authority reads, in a few queries however long the year, as the highest numbers come from sequenceIndex(). A number
/// that the row holds as it is stored is only checked, as it is, and with a `form` also as the authority reads it when
/// the stored row was not one that it reads; one newly typed is read without the blanks around it, written as the form
/// writes it, and stored so. Throws Error::refused, with words for the operator, for an empty result, a number too long
/// for its column, a number typed that another document holds, a number that the authority cannot read, and an
/// expression that gives no free number; ParseError for a faulty expression.
void takeNumber(Database& database, const NumberingScope& scope, Record& row, const QString& expression,
                const Record& names = {});

/// The index that takeNumber() reads a sequence's highest numbers of a year from, a page at a time: the sequence's
/// `keys`, the year of `date`, the length and the text of `number` without the blanks around it, and the key. Declare
/// it with the table, once for each set of keys that a NumberingScope of it has: `addIndex(sequenceIndex(*this,
/// {&fltgroup, &ouaccntcode}, docdate, docrefnum))`; a scope with a `form` needs one without keys too.
Table::Index sequenceIndex(const Table& table, const std::vector<const DeclaredColumn*>& keys,
                           const DeclaredColumn& date, const DeclaredColumn& number);

/// The row without the columns that `layout` marks secret: the way to hand a numbering expression a record of the
/// context (the firm, the business unit, the operator, the workstation).
Record withoutSecrets(const Layout& layout, Record row);

} // namespace vestar
