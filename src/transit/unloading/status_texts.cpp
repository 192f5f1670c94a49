/*
 * Puts the status codes of a consignment and of an item into words, each from its own list of
 * choices.
 */
#include "transit/unloading/status_texts.h"

#include "guarantees/controls/catalogue.h"
#include "transit/unloading/tables.h"

namespace vestar {
namespace {

QString textOf(const QList<Choice>& choices, const QString& code) {
    // A code that no choice has comes back unchanged.
    const auto found = std::ranges::find(choices, Value(code), &Choice::code);
    return found == choices.end() ? code : found->text;
}

} // namespace

QString statusOfConsignment(const Record& head) {
    return textOf(ctl::unloadingStatuses, head[gdunlhead.shpstatcode]);
}

QString statusOfItem(const Record& item) {
    return textOf(ctl::unloadingItemStatuses, item[gdunlitem.shpstatcode]);
}

} // namespace vestar
