#pragma once

#include "platform/diagnostics/error.h"

namespace vestar {

/// A failure that the operator has been shown already. The task boundary logs it and says nothing more.
class ShownError : public Error {
public:
    explicit ShownError(const Error& error) : Error(error) {}
};

} // namespace vestar
