#pragma once

#include "data/adapter/write_back.h"

namespace vestar {

// The adapters' trace, written while a file `ca_.log` exists in the working folder. It holds no bound values.

void traceBeforeFill(const Sql& statement);
void traceAfterFill(const Sql& statement, bool succeeded);
/// Does nothing while there is no file.
void traceWrites(WriteTarget& target);

} // namespace vestar
