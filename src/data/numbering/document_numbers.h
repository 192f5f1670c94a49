#pragma once

#include "platform/schema/table.h"

namespace vestar {

class Database;

/// A number made of parts separated by "/", as the tax authority reads an invoice's sequential number, premises mark
/// and device mark: each part without the blanks around it, and nothing after the last of them.
struct NumberForm {
    int parts;
    const char* description; ///< for the operator: "redni broj/oznaka poslovnog prostora/oznaka naplatnog uređaja"
    const char* example;     ///< "15/ZG1/2"
};

/// The stored documents that share one sequence of numbers: the rows of `table` whose `keys` hold the values of the
/// document being numbered (a receipt's group, an invoice's group and business unit, a voucher's cash desk, business
/// unit and type). `number` is the column that receives the number, `date` the document's date. With
/// `uniqueWithinYear`, a number must be unique only among the documents of the same year, so that a sequence that
/// restarts each year may give last year's numbers again, as numbers of the form number/premises/device do. With a
/// `form`, two numbers are one when their parts are, so that "2 /ZG1/2" and "2/ZG1/2/A" are both 2/ZG1/2.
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
/// that another document of the scope holds: when it is, the expression is evaluated again with each of the nine
/// documents saved before the newest as `loLast`, newest first, and then with each of the other documents of that
/// year, the highest number first (a longer number is the higher; of two as long, the one later in the alphabet),
/// until a free number comes; then the years before, and the years after, each so. So numbering goes on past a number
/// typed into a gap, and after a year typed in backwards, in a few queries however long the year. A number that the row
/// holds as it is stored is only checked, as it is; one newly typed is read without the blanks around it, and with a
/// `form` as its parts, and stored so. Throws Error::refused, with words for the operator, for an empty result, a
/// number too long for its column, a number typed that another document of the scope holds or that has not the scope's
/// form, and an expression that gives no free number; ParseError for a faulty expression.
void takeNumber(Database& database, const NumberingScope& scope, Record& row, const QString& expression,
                const Record& names = {});

/// The row without the columns that `layout` marks secret: the way to hand a numbering expression a record of the
/// context (the firm, the business unit, the operator, the workstation).
Record withoutSecrets(const Layout& layout, Record row);

} // namespace vestar
