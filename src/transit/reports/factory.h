#pragma once

#include <QStringList>

namespace vestar {

class Registry;
class StandardFactory;

/// Gives the factory the windows of these specifications, and a printer that prints them.
void addSpecifications(StandardFactory& factory, const QStringList& ids);

/// The module `nctsreports`.
void installTransitReports(Registry& registry);

} // namespace vestar
