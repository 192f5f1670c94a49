#pragma once

#include <QString>

namespace vestar {

/// A function of one of the program's plugins, which lie beside the executable and hold what only a few features
/// need, so that their libraries are not loaded at every start. The plugin is loaded on first use and stays loaded;
/// any thread may load one, also before the application is made.
/// Throws Error, naming the feature, when the plugin is missing or lacks the function.
///
///     const auto read = pluginFunction<ReadPdf>("vestar-pdf", readPdfFunction, "prikaz PDF dokumenata");
template <class Function>
Function pluginFunction(const QString& plugin, const char* function, const QString& feature);

/// The untyped form of pluginFunction(), which it calls.
void (*pluginAddress(const QString& plugin, const char* function, const QString& feature))();

template <class Function>
Function pluginFunction(const QString& plugin, const char* function, const QString& feature) {
    return reinterpret_cast<Function>(pluginAddress(plugin, function, feature));
}

} // namespace vestar
