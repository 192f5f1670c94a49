// What a form does with a whole document: print, export, import and status.

#include "framework/controller/form_controller.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/xml/xml_writer.h"

namespace vestar {

// With a printman linked, its CHOOSE task decides the result and the form's own print steps below
// are not reached; without one, the form prints itself.
bool FormController::printForm(const SourceRef& given, const Record& key) {
    const SourceRef source = resolved(given);
    if (const Component manager = links().obtain("printman")) {
        PrintData offers = setPrintConfiguration(source);
        if (offers.empty())
            return true;
        const bool chosen = manager->execTask("CHOOSE", {}, std::move(offers));
        if (chosen)
            showLinked(*manager);
        return chosen;
    }
    // True does not prove a printout: an updated form stops here before any print step, as empty
    // offers do above.
    if (isUpdated())
        return true;
    // When beforePrint() gives false, dataPrint() is skipped, but afterPrint() still runs and is
    // told false.
    const bool printed = beforePrint(source) && dataPrint(source, key);
    afterPrint(source, printed);
    return printed;
}

// False means that reading or writing failed; a missing exporter, a cursor without a row and a
// cancelled file choice all give true.
bool FormController::exportForm(const SourceRef& source, const Record& parameter) {
    const Component exporter = links().obtain("export");
    if (!exporter || (hasModel() && !cursor(source).hasRow()))
        return true;
    const Record key = getObjId(source);
    const QString path =
        prompts().chooseFileToSave({"Unesite naziv datoteke", parameter.value("filename").text(), "xml"});
    if (path.isEmpty())
        return true;

    // Where the exporter has no cursor under this alias, an empty SourceRef stands in for the
    // read, the row check and the request alike.
    const SourceRef exported = exporter->findCursor(source.alias) ? source : SourceRef();
    const bool written = attempt([&] {
        // Throwing before writeFile() leaves the chosen file untouched when there is no record to
        // export.
        if (!exporter->dataRead(exported, key) || !exporter->cursor(exported).hasRow())
            throw Error("Zapis za izvoz nije pročitan.");
        const DataRequest request{.source = exported, .format = "XML", .scheme = parameter.value("scheme").text()};
        const Value data = exporter->getData(request).at("data");
        // Text goes through encodeXmlCp1250() first; other data is written as its bytes stand.
        writeFile(path, data.isText() ? encodeXmlCp1250(data.text()) : data.bytes());
    });
    if (!written)
        reportFailure(QString("Izvoz u datoteku \"%1\" nije uspio.").arg(path));
    return written;
}

bool FormController::importForm(const SourceRef&, const Record&) {
    return true;
}

bool FormController::setStatusForm(const SourceRef& given, const Record&) {
    const SourceRef source = resolved(given);
    const bool isShipment = source.is("ca__zbpos_z") || source.is("ca__pojpos_z");
    // The cursor is read just for the two aliases above, so other sources need no logstatcode.
    const Value code = isShipment ? cursor(source).value("logstatcode") : Value("");
    if (const Component editor = links().obtain("statuseditor")) {
        editor->parseParam({{"retobj", Record{{"statuscode", code}, {"ok", false}}}});
        showLinked(*editor);
    }
    return true;
}

bool FormController::getStatusForm(const SourceRef&, const Record&) {
    return true;
}

} // namespace vestar
