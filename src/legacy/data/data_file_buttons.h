#pragma once

#include "controls/commands/button.h"
#include "controls/containers/container.h"
#include "data/adapter/write_back.h"
#include "legacy/controls/base_controls.h"
#include "platform/cursor/cursor.h"

#include <memory>
#include <optional>

namespace vestar {

class TextField;

/// "Izvoz u >>": asks where, under "Izvoz u :", and writes the cursor there in the format of the chosen extension
/// (see DataFileType). An extension of no format writes nothing and shows "Pogrešan tip datoteke !".
class ExportButton : public BaseButton {
public:
    explicit ExportButton(Cursor* source = nullptr);

    Cursor* sourceFile;
    QString outputDir; ///< empty for the user's export folder
    QString outputFile = "export_podataka";
    QString outputType = "DBF";

    /// Writes the cursor to `outputDir`/`outputFile` as `outputType`; false, after saying why, when nothing was
    /// written.
    bool output();
    /// Asks for the file, "Izvoz u :", over the types DBF, DBASE_DBF, XML, XLS and TXT, and writes it; false when
    /// nothing was written. A name typed with an extension is of that type, and one without of the type chosen beside
    /// it, which gives it its extension.
    bool askAndOutput();
};

/// The chosen import file in a read-only box, and "..." that offers the DBF and XML files of the import folder and
/// opens the chosen one as the cursor `inputdata`.
class ImportFileChooser : public Container {
public:
    ImportFileChooser();
    ~ImportFileChooser() override;

    QString inputFile, inputType;

    /// Asks for the file; false when none was chosen or it could not be opened.
    bool choose();
    /// Opens `inputFile` as `inputdata` again, closing the one before.
    bool openData();
    /// Null until a file was opened.
    Cursor* inputData() { return m_input ? &*m_input : nullptr; }

private:
    TextField* m_path;
    std::optional<Cursor> m_input;
};

/// "Uvoz >": merges the chosen file's rows into the using form's table and closes the form when all were merged.
class ImportButton : public BaseButton {
public:
    ImportButton(ImportFileChooser& file, Cursor& local, WriteTarget store);

    bool replaceType = false; ///< overwrite a row whose key the table holds

    bool uvoz();

private:
    ImportFileChooser& m_file;
    Cursor& m_local;
    WriteTarget m_store;
};

} // namespace vestar
