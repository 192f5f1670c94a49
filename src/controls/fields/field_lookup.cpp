/*
 * Serves one field's code list through two components linked under separate keys, a pick list and
 * a data component, both built by component() when first asked for. setEntry() has to come first,
 * since every search and every component takes its settings from the entry it stores. A check goes
 * through findBy() or complete() to the data component and gives back a row or nothing. A pick
 * positions and shows the list, and the chosen row returns later through calledBack(), which
 * completes it and hands it to m_onPicked.
 */
#include "controls/fields/field_lookup.h"

#include "framework/component/registry.h"
#include "framework/controller/form_controller.h"
#include "framework/lookup/lookup_cache.h"
#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

const QString pickListKey = "lookupview";
const QString dataKey = "lookupdata";

// The entry's own setting is the fallback for each name the template lacks. The list id and the
// template name stay as given.
LookupEntry withTemplate(LookupEntry entry) {
    const Record given = dbGetLookupTemplate(entry.templateName.isEmpty() ? "DEFAULT" : entry.templateName);
    entry.retFld = given.value("retfld", entry.retFld).text();
    entry.retMode = given.value("retmode", entry.retMode).text();
    entry.criteria = given.value("criteria", entry.criteria);
    entry.showMode = given.value("showmode", entry.showMode);
    entry.showOrder = given.value("showorder", entry.showOrder);
    entry.startMode = given.value("startmode", entry.startMode);
    entry.srchOrder = given.value("srchorder", entry.srchOrder);
    return entry;
}

// A failed read throws, so callers never take rows left from before for the answer.
void reload(Controller& list) {
    if (!list.execTask("RELOAD", {{"forcefill", true}}))
        throw Error("Šifrarnik nije moguće pročitati.", Error::general, {list.lastError()});
}

Record currentRow(Controller& list, const QString& alias = {}) {
    return list.getData({.mode = DataRequest::Mode::Row, .source = alias});
}

// The filter is set before the reload so that the read is limited by it, and findData() then moves
// to the row that currentRow() takes. An empty result means no match, while a failed read throws.
std::optional<Record> readOne(Controller& data, const SearchParam& search) {
    data.filterData(search);
    reload(data);
    return data.findData(search) ? std::optional(currentRow(data)) : std::nullopt;
}

// Text is trimmed and matched without regard to case, so " hr " finds a key beginning with "HR".
// Other types keep their value as it is.
SearchParam beginningOf(SearchParam search) {
    search.mode = SearchParam::Mode::Part;
    search.comparison = "=";
    if (search.value.isText()) {
        search.value = search.value.text().trimmed();
        search.ignoringCase();
    }
    return search;
}

void position(Controller& list, const SearchParam& exact, PickMode mode) {
    if (mode == PickMode::Filtered) {
        // The filter has to be in place before the reload, or the whole list would be read. The
        // controls are bound last because pick() asks for this list without binding them.
        SearchParam filter = beginningOf(exact);
        filter.setsFilter = true;
        list.execTask("FINDDATA", filter.toRecord(), filter);
        reload(list);
        list.bindControls();
        return;
    }
    // Only Positioned tries the exact match. Both unfiltered modes then try the beginning of the
    // value, and go to the first row when that fails too.
    if ((mode != PickMode::Positioned || !list.findData(exact)) && !list.findData(beginningOf(exact)))
        list.execTask("MOVEFIRST");
}

} // namespace

FieldLookup::FieldLookup(CallbackHandler onCallback, std::function<void(const Record&)> onPicked)
    : m_onCallback(std::move(onCallback)), m_onPicked(std::move(onPicked)),
      m_links([this](const TaskCallback& callback) { calledBack(callback); }) {}

void FieldLookup::setEntry(const LookupEntry& entry) {
    // Compared with the entry as given, not with m_entry: a template that changes anything would
    // make those two differ on every call, and the components would be dropped each time.
    if (entry == m_given)
        return;
    release();
    m_given = entry;
    m_entry = withTemplate(entry);
}

void FieldLookup::release() {
    m_links.releaseAll();
}

Record FieldLookup::parameters(bool forPickList) const {
    Record given{{"RetFld", m_entry.retFld}, {"RetMode", m_entry.retMode}, {"CollabMode", "L"}};
    const auto pass = [&](const char* name, const Value& value) {
        if (!value.isNull())
            given.set(name, value);
    };
    pass("SearchOrder", m_entry.srchOrder);
    // The display settings go to the pick list alone.
    if (forPickList) {
        pass("ShowCriteria", m_entry.criteria);
        pass("ShowMode", m_entry.showMode);
        pass("ShowOrder", m_entry.showOrder);
        pass("StartMode", m_entry.startMode);
    }
    return given;
}

// A live component is returned as it stands, so readsRows counts only when one is made. The result
// is null without a list id, a definition or a registered form.
Component FieldLookup::component(const QString& key, bool readsRows) {
    if (Component live = m_links.find(key))
        return live;
    const auto config = m_entry.id.isEmpty() ? std::nullopt : dbGetLookupConfig(m_entry.id);
    if (!config)
        return {};

    const bool forPickList = key == pickListKey;
    Component made;
    if (config->component.isEmpty()) {
        Record given = parameters(forPickList).set("cLinkMode", "LOOKUP");
        if (!forPickList)
            given.set("StartMode", "STEALTH");
        if (const auto form = registry().form(config->formsetName))
            made = form(given);
    } else if (forPickList || config->componentRef("data").isInstalled()) {
        // A data component is made only where its class is installed. Otherwise nothing is linked,
        // and canCheck() answers false.
        made = doCompFactory(forPickList ? "viewer" : "data", config->factoryClass, config->module,
                             {{"lBindControls", readsRows}});
        if (made)
            made->parseParam(parameters(forPickList));
    }
    if (made)
        m_links.link(key, made);
    return made;
}

bool FieldLookup::canCheck() {
    return component(dataKey) != nullptr;
}

std::optional<Record> FieldLookup::find(const Value& value) {
    return findBy(m_entry.retFld, value);
}

// Gives nothing both when no row matches and when there is no data component; canCheck() tells the
// two apart.
std::optional<Record> FieldLookup::findBy(const QString& field, const Value& value) {
    const Component data = component(dataKey);
    const auto search = SearchParam::byField(field, value);
    return data ? readOne(*data, search) : std::nullopt;
}

// The row found may carry a key spelt differently from the value, so the caller has to store the
// row's key.
std::optional<Record> FieldLookup::complete(const Value& value) {
    const Component data = component(dataKey);
    auto search = SearchParam::byField(m_entry.retFld, value);
    search.mode = SearchParam::Mode::Part;
    if (data && data->hasWindow())
        search = SearchParam::beginningWith(m_entry.retFld, value);
    return data ? readOne(*data, search) : std::nullopt;
}

// With return field "isoa2" and mode "fld" in any case, a row of many columns shrinks to isoa2
// alone. Any other mode passes the row whole.
Record FieldLookup::result(const Record& row) const {
    return m_entry.retMode.toUpper() == "FLD" ? Record{{m_entry.retFld, keyOf(row)}} : row;
}

void FieldLookup::pick(const Value& value, PickMode mode, const std::function<void(Record&)>& amend) {
    const Component list = component(pickListKey, mode != PickMode::Filtered);
    if (!list)
        return;
    // The search becomes a record so that amend can change it, and is read back from that record,
    // so the list's parameters and its position both follow the amended search.
    Record search = SearchParam::byField(m_entry.retFld, value).toRecord();
    amend(search);
    list->parseParam(search);
    position(*list, SearchParam::fromRecord(search), mode);
    list->show();
}

// Only looks for a linked list and never makes one.
bool FieldLookup::isPicking() const {
    const auto list = std::dynamic_pointer_cast<FormController>(m_links.find(pickListKey));
    return list && list->isShown();
}

void FieldLookup::calledBack(const TaskCallback& callback) {
    // The handler hears callbacks of both components, before the filter below lets only a finished
    // pick go on.
    m_onCallback(callback);
    if (callback.key != pickListKey || (callback.task != "SELECTIONDONE" && callback.task != "RETRESULT"))
        return;
    const Cursor* rows = callback.id.findCursor(callback.alias);
    // Without a cursor under that alias there is no row to test, so the success flag decides
    // alone.
    const bool chosen = callback.succeeded && (!rows || rows->hasRow());
    const Record row = chosen ? currentRow(callback.id, callback.alias) : Record();
    // An older formset's own setting says whether it stays, hides or ends once it has handed its row back.
    if (callback.task == "SELECTIONDONE")
        callback.id.hide();
    // An empty row means nothing was chosen, and the field is not told.
    if (!row.isEmpty())
        m_onPicked(wholeRow(row));
}

// A long list reads only the columns that it shows.
Record FieldLookup::wholeRow(const Record& listed) {
    // The full row is read by uq_id through the data component. Without that column, or without a
    // match, the listed columns are all there is.
    const auto stored = listed.has("uq_id") ? findBy("uq_id", listed.at("uq_id")) : std::nullopt;
    return stored ? Record(listed).merge(*stored) : listed;
}

} // namespace vestar
