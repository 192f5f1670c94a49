#pragma once

#include "platform/values/record.h"

namespace vestar {

class Node;
struct TaskCallback;

/// News that travels along a view's tree. Every receiver gets the same object, so it may add to `data` for the
/// sender to read.
struct Note {
    enum Kind {
        // Up, to the controller.
        RowChange,          ///< from a grid; `alias`
        ColChange,          ///< from a grid; `alias`, `activecolumn`, `controlsource`, `Caption`, `Value`
        When,               ///< from a list's grid when it gets the focus; as ColChange, and `currentrow`
        ValueChanged,       ///< from a field, after a changed value was processed; `lookupdata`
        UpdateRuledObjects, ///< from a field, after a look-up returned a row; that row
        CallLookup,         ///< from a field, before it searches its look-up; `searchfld`, `searchval`
        Callback,           ///< from a field that was called back; see `callback`
        // Down, from the controller.
        ReloadStart,
        ReloadDone,
        Other ///< a module's own, or a model's; see `name`
    };

    Kind kind;
    Node* sender = nullptr;
    Record data;
    const TaskCallback* callback = nullptr;
    QString name;
};

} // namespace vestar
