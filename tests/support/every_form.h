#pragma once

#include <QStringList>

namespace vestar {

/// Writes each form of the table `obrasci` as `folder/<form id>.pdf`, from the documents of the running Office, and
/// answers what went wrong. A regular expression keeps to the form ids that match it.
///
/// Every list and parameter form of a module that prints is asked what it offers, and the fullest print of each form
/// is kept. A form that none offers, because an editor or a viewer does, is tried on every listed document.
QStringList printEveryForm(const QString& folder, const QString& pattern = {});

} // namespace vestar
