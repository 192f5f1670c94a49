#pragma once

namespace vestar {

class Registry;

/// Module `sacolink`: its component "sacolink" writes the turnover of a period into a file for the accounting program.
void installAccountingExport(Registry& registry);

} // namespace vestar
