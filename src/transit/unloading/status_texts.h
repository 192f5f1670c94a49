#pragma once

#include <QString>

namespace vestar {

class Record;

// A row's `shpstatcode` in the words of the editor's lists.
QString statusOfConsignment(const Record& head);
QString statusOfItem(const Record& item);

} // namespace vestar
