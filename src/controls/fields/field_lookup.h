#pragma once

#include "controls/fields/field_options.h"
#include "framework/component/links.h"

namespace vestar {

/// The two components behind a field's look-up, each made on first need: the pick list, and the data component that
/// checks a value silently. Without a definition in table `lookup` it finds nothing and opens nothing.
class FieldLookup {
public:
    FieldLookup(CallbackHandler onCallback, std::function<void(const Record& row)> onPicked);

    /// Another entry than before drops the components.
    void setEntry(const LookupEntry& entry);
    void release();

    /// Whether there is a code list to check against.
    bool canCheck();
    /// The row whose return field has this value: one read of just that row.
    std::optional<Record> find(const Value& value);
    std::optional<Record> findBy(const QString& field, const Value& value);
    /// The row whose key the database takes for this value although it is spelt otherwise. A formset, as the older
    /// forms have, gives its first row that begins with the value.
    std::optional<Record> complete(const Value& value);
    /// The row's return field.
    Value keyOf(const Record& row) const { return row.at(m_entry.retFld); }
    /// As much of the row as the return mode hands out.
    Record result(const Record& row) const;

    /// Shows the pick list. `amend` may add to the search, or change it, before it is used.
    void pick(const Value& value, PickMode mode, const std::function<void(Record& search)>& amend);
    bool isPicking() const;

private:
    Component component(const QString& key, bool readsRows = false);
    Record parameters(bool forPickList) const;
    void calledBack(const TaskCallback& callback);
    Record wholeRow(const Record& listed);

    CallbackHandler m_onCallback;
    std::function<void(const Record&)> m_onPicked;
    LookupEntry m_given;
    LookupEntry m_entry; ///< with the template applied
    Links m_links;
};

} // namespace vestar
