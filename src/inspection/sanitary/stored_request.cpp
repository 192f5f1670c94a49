#include "inspection/sanitary/stored_request.h"

#include "framework/component/component.h"
#include "framework/controller/controller.h"
#include "inspection/sanitary/factory.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/request_xml.h"
#include "inspection/sanitary/tables.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

/// The request as stored, in a component that the caller holds while it works on it.
Component readStored(Component reader, const Record& key) {
    if (!reader || !reader->dataRead({}, key) || !reader->cursor().hasRow())
        throw Error("Zahtjev nije pronađen u bazi: obrisao ga je drugi korisnik.");
    return reader;
}

/// The editor's and the list's own list of what the inspectorate refused, after the submission's: "E101 ==> Nepoznat
/// tarifni broj".
QString answerLines(const GsiAnswer& answer) {
    QString lines;
    for (const GsiAnswer::Entry& entry : answer.listagresaka)
        lines += entry.kod + " ==> " + entry.opis + '\r';
    return lines;
}

} // namespace

std::optional<GsiAnswer> submitStoredRequest(const Record& key, bool stored) {
    if (!stored) {
        tell(saveFirst, Question::Icon::Stop);
        return std::nullopt;
    }
    const Component data = readStored(doCompFactory("data", "factory", "gdsan"), key);
    data->execTask("GSI_SUBMIT", {{"force", false}});
    const auto* submitter = dynamic_cast<const SanitaryData*>(data.get());
    const std::optional<GsiAnswer> answer = submitter ? submitter->retVal() : std::nullopt;
    if (answer && answer->imagreske)
        showErrorList(answerLines(*answer));
    return answer;
}

bool exportStoredRequest(Controller& owner, const Record& key, bool stored) {
    if (!stored) {
        tell(saveFirst, Question::Icon::Stop);
        return true;
    }
    const Component data = readStored(owner.links().obtain("export"), key);
    auto& request = data->modelAs<SanitaryModel>();
    if (!sanitaryKind(request.cursor(gdsanhead)[gdsanhead.doctype])) {
        tell(chooseKindFirst, Question::Icon::Stop);
        return true;
    }
    const QString path = prompts().chooseFileToSave({"Unesite naziv datoteke", "SANITAR", "xml"});
    // Writing shows what the inspectorate will miss, whether or not a file is then written.
    const QByteArray xml = request.genXml();
    if (path.isEmpty())
        return true;
    if (const GsiValidation check = gsiValidate(decodeXml(xml)); check.code != 0)
        tell("Datoteka nije ispravna !\r" + check.reason, Question::Icon::Stop);
    writeFile(path, xml);
    return true;
}

} // namespace vestar
