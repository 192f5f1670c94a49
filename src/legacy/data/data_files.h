#pragma once

#include "data/adapter/write_back.h"
#include "platform/cursor/cursor.h"
#include "platform/files/files.h"

#include <optional>

namespace vestar {

/// The formats of a data file, named as the operator names them: "DBF" (the newer table format), "DBASE_DBF" (the
/// older one that dBase-reading programs open, written with the extension ".DBF"), "XLS" (an Excel 5.0 workbook),
/// "XML" (one element per field of each row, after an inline schema) and "TXT" (fixed-width text, every field at
/// its full width and no separators).
enum class DataFileType { Dbf, DbaseDbf, Xls, Xml, Txt };

/// The type that a name or an extension stands for, in any case.
std::optional<DataFileType> dataFileType(const QString& name);

/// Whether the developer has put this marker file, such as "wykgrid.txt", into the user's own data folder.
bool hasDeveloperMarker(const QString& name);

/// Where the operator's exported and imported data files lie: "Izvoz_podataka" and "Uvoz_podataka" in the user's own
/// data folder. Made when missing.
QString exportFolder();
QString importFolder();

/// Writes every row of the cursor, from its first, and gives the path written, which for "DBASE_DBF" ends in ".DBF".
/// Throws Error when the file cannot be written.
QString writeDataFile(Cursor& cursor, const QString& path, DataFileType type);

/// The rows of a DBF or XML file as the cursor `inputdata`. Another type is refused with "Pogrešan tip datoteke !" and
/// a file that cannot be read with its error; both give nothing.
std::optional<Cursor> openImportFile(const QString& path);

/// Merges the rows of an import file into the local cursor and writes each at once to `store`. The file names the key
/// fields in `idkey` ("code" or "code+year"); a row whose key the local cursor holds is overwritten only when
/// `replace`, any other is added. The file's surrogate key (`idtable` + "id") and its `rowguid` are never copied.
/// Refuses a file without a key, or whose key names a field that either side lacks, before anything is written;
/// stops at the first write that fails, reverts that row and shows the error. True when every row was merged, after
/// " Uvoz podataka završen !".
bool importRows(Cursor& input, Cursor& local, const WriteTarget& store, bool replace);

} // namespace vestar
