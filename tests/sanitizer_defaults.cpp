// What the sanitizers take as given in the test programs and the workstations that they start.

// Others' libraries that leak a little when they refuse something: a damaged workbook, a statement, a PDF.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfreexl\nleak:psqlodbc\nleak:libQt6Pdf";
}

// The ODBC driver is unloaded with the libraries that it brought, and the leak check at exit would still scan their
// thread-local blocks, which are gone by then, and now and then crash on them.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
