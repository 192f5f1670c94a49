#pragma once

#include "app/factory/standard_factory.h"
#include "g2b/notices/answers.h"

namespace vestar {

/// The declarations that a kind of request concerns, and the answers to it. Both are found by the request's MRN.
struct RequestJoin {
    /// Of any two tables that have these columns.
    template <class Declarations, class Answers>
    RequestJoin(const Declarations& declarations, const Answers& answers)
        : declarationMrn(declarations.movrefnum), lrn(declarations.locrefnum), status(declarations.custstatcode),
          declared(declarations.decldate), answerMrn(answers.movrefnum), answered(answers.docdate),
          declarations(declarations), answers(answers) {}

    const Text &declarationMrn, &lrn, &status;
    const Date& declared;
    const Text& answerMrn;
    const Date& answered;
    const Table &declarations, &answers;
};

/// What differs between the lists of requests.
struct RequestKind {
    Enquiry enquiry;
    QString caption;
    QString appId;
    QStringList sentKinds; ///< the `doctype`s that the office sends for such a movement
    Command answerButton;  ///< gets its task from the factory
    RequestJoin join;
    std::vector<GridColumn> parties; ///< declared columns of the declaration: its parties and offices
    CellStyle (*statusStyle)(const QString& status);
};

/// A list of requests ("viewer"), newest first, each with its declaration and the date of its answer. The module that
/// owns those tables registers it as a class of module `g2bmsg`.
struct RequestFactory : StandardFactory {
    explicit RequestFactory(const RequestKind& kind);
};

} // namespace vestar
