#pragma once

#include "g2b/lists/customs_list.h"

namespace vestar {

class ComponentPlan;

/// The declarations with their customs messages. From here a declaration is sent, copied, printed and handed to
/// other documents, always as it is stored and never as the row shows it.
class DeclarationList : public CustomsList {
public:
    DeclarationList();

    /// Describes the list to its factory: sources, columns, buttons and print forms.
    static void plan(ComponentPlan& list);

    /// Refused once customs has given an MRN; such a declaration can only be cancelled.
    bool deleteForm(const SourceRef& source = {}, const Record& key = {}) override;
    /// The bare CC015B message, into a file of the operator's choice.
    bool exportForm(const SourceRef& source = {}, const Record& parameter = {}) override;

protected:
    bool newDoc(const SourceRef& source, const Record& parameter) override;
    PrintData setPrintConfiguration(const SourceRef& source) override;

private:
    bool send(const Record& parameter);
    bool clone();
    Record storedDeclaration();
};

} // namespace vestar
