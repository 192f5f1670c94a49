#pragma once

// A system library that only a few features need is opened when one of them first calls it, so that the start does
// not map it. Its user lists the functions that it calls in an X-macro and keeps their addresses in a table, filled
// once:
//
//     #define VESTAR_BARCODE_FUNCTIONS(F) F(ZBarcode_Create) F(ZBarcode_Delete)
//     struct BarcodeFunctions {
//         VESTAR_BARCODE_FUNCTIONS(VESTAR_FUNCTION_POINTER)
//     };
//     const BarcodeFunctions& barcodes() {
//         static const BarcodeFunctions table = loadFunctions<BarcodeFunctions>(VESTAR_BARCODE_LIBRARY,
//             [](const SystemLibrary& library, BarcodeFunctions& table) { VESTAR_BARCODE_FUNCTIONS(VESTAR_RESOLVE) });
//         return table;
//     }
//
// The installed names come from the build (cmake/Dependencies.cmake).

namespace vestar {

class SystemLibrary {
public:
    /// When the library's own calls into others are bound: all as it is opened, which suits one opened ahead on a
    /// thread, so that its first calls bind nothing; or each at its first call, which suits one opened when a feature
    /// first needs it, and then calls little of it.
    enum class Binding { atOnce, atFirstCall };

    /// Opens the library by its installed name, or by its path. It stays loaded for the rest of the run, as what it
    /// made may. Throws Error, naming the library, when it is missing. Needs no application, and may be made on any
    /// thread. `name` must outlive it.
    explicit SystemLibrary(const char* name, Binding binding = Binding::atOnce);

    /// Throws Error when the library lacks the function.
    template <class Function>
    void resolve(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    const char* m_name;
    void* m_handle;
};

/// A table's member for one function, typed by the library's own header.
#define VESTAR_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
/// Fills that member of `table` from `library`.
#define VESTAR_RESOLVE(name) library.resolve(table.name, #name);

/// Opens the library and lets `fill` resolve the table's functions. Throws Error as SystemLibrary does.
template <class Table, class Fill>
Table loadFunctions(const char* library, const Fill& fill) {
    Table table;
    fill(SystemLibrary(library), table);
    return table;
}

} // namespace vestar
