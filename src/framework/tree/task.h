#pragma once

#include "platform/environment/press.h"
#include "platform/values/record.h"

#include <any>
#include <functional>
#include <type_traits>

namespace vestar {

class Controller;

/// One thing asked of a controller.
struct Task {
    QString name;     ///< upper case and trimmed by the time a controller dispatches it
    Record parameter; ///< a key, a search, order or status parameter, a document hand-over, `scope`, `Alias`
    std::any detail;  ///< what no Record can hold, such as PrintData
    /// Only asks how the task arrives: the controller keeps it and runs nothing (Controller::arrivalOf()).
    bool probe = false;

    /// The parameter's `Alias`, or "".
    QString alias() const { return parameter.value("Alias").text(); }
    /// Null when the task carries no detail of that type.
    template <class T>
    const T* detailAs() const {
        return std::any_cast<T>(&detail);
    }
};

/// What a controller tells its creator after each task that it ran. It is idle again by then.
struct TaskCallback {
    Controller& id; ///< the controller that ran the task; alive for the length of the call
    QString key;    ///< under which the creator holds it, in lower case
    QString task;
    QString alias;
    Record objId;   ///< the key of the alias's current row after the task; empty without a model
    bool succeeded; ///< false when the task failed or was refused
    /// The record is shown as it is stored now, as after a save, though no save of it succeeded: see
    /// Controller::showsStoredRecord().
    bool showsStored = false;
    /// The task wrote rows of the controller's model to the database, whether it succeeded or not: a line's save
    /// among them, with what it wrote along into its header.
    bool stored = false;
};

using CallbackHandler = std::function<void(const TaskCallback&)>;

/// The boundary around anything that the operator starts: an exception is logged, told, and answers false; the
/// server's absence that this press told already is only logged (OperatorPress).
bool runGuarded(const std::function<void()>& step);
/// What runGuarded() does with what its step threw.
void tellFailure(const std::exception& failure);

/// Whether `failure` is the server's absence that the press has told already, so that telling it would say it again.
/// Otherwise false, and from then on such a failure counts as told in this press; so does a commit whose answer was
/// lost while the server could not be asked (DatabaseError::Kind::LostUnasked), whose words say that it is absent.
bool toldAlready(const std::exception& failure);

/// Answers whether the task succeeded.
using TaskHandler = std::function<bool(const Task&)>;

/// Makes a TaskHandler of a callable that takes the task or nothing, and answers the outcome or nothing.
template <class Action>
TaskHandler toTaskHandler(Action action) {
    if constexpr (!std::is_invocable_v<Action&, const Task&>) {
        return toTaskHandler([action](const Task&) mutable { return action(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Action&, const Task&>>) {
        return [action](const Task& task) mutable {
            action(task);
            return true;
        };
    } else {
        return action;
    }
}

} // namespace vestar
