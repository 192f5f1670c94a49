find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Pdf Network Sql Svg Test)
find_package(SQLite3 REQUIRED)
find_package(ODBC REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SODIUM REQUIRED libsodium)
pkg_check_modules(SPREADSHEET REQUIRED freexl)
pkg_check_modules(CARD REQUIRED libp11)
find_library(DECIMAL_LIBRARY bidgcc000 REQUIRED)
find_package(mimalloc 2.0 REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)

# Qt's SQL library is linked only by its plugin; its headers stay among the flags, where they were, as the network
# library's do below.
add_library(sql-headers INTERFACE)
target_include_directories(sql-headers SYSTEM INTERFACE $<TARGET_PROPERTY:Qt6::Sql,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(sql-headers INTERFACE $<TARGET_PROPERTY:Qt6::Sql,INTERFACE_COMPILE_DEFINITIONS>)

# Every target compiles with the same flags, which is what lets them share one precompiled header. What only a
# plugin links is not among them: Qt's printing and SVG libraries are linked by their plugins and the tests alone.
add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE
    Qt6::Core Qt6::Gui Qt6::Widgets sql-headers
    Fontconfig::Fontconfig PkgConfig::NATIVE ${DECIMAL_LIBRARY})
target_include_directories(dependencies INTERFACE ${CMAKE_SOURCE_DIR}/src)
# SQLite, libxml2, libsodium, OpenSSL's crypto library, the card library, the spreadsheet reader and the barcode
# library are loaded when the program first needs them (platform/environment/system_library.h), by the names that they
# go by once installed. The ODBC driver manager comes with Qt's driver, in the ODBC plugin.
target_include_directories(dependencies SYSTEM INTERFACE ${SQLite3_INCLUDE_DIRS} ${LIBXML2_INCLUDE_DIRS}
    ${SODIUM_INCLUDE_DIRS} ${OPENSSL_INCLUDE_DIR} ${CARD_INCLUDE_DIRS} ${ODBC_INCLUDE_DIR} ${SPREADSHEET_INCLUDE_DIRS})
function(vestar_installed_name variable library)
    execute_process(COMMAND objdump -p ${library} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "SONAME +([^\n ]+)" found "${headers}")
    if(NOT found)
        message(FATAL_ERROR "${library} has no installed name")
    endif()
    set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
find_library(CARD_LIBRARY p11 HINTS ${CARD_LIBRARY_DIRS} REQUIRED)
vestar_installed_name(SQLITE_LIBRARY_NAME ${SQLite3_LIBRARY})
vestar_installed_name(XML_LIBRARY_NAME ${LIBXML2_LIBRARY})
find_library(SODIUM_LIBRARY sodium HINTS ${SODIUM_LIBRARY_DIRS} REQUIRED)
vestar_installed_name(SODIUM_LIBRARY_NAME ${SODIUM_LIBRARY})
vestar_installed_name(CRYPTO_LIBRARY_NAME ${OPENSSL_CRYPTO_LIBRARY})
vestar_installed_name(CARD_LIBRARY_NAME ${CARD_LIBRARY})
find_library(SPREADSHEET_LIBRARY freexl HINTS ${SPREADSHEET_LIBRARY_DIRS} REQUIRED)
vestar_installed_name(SPREADSHEET_LIBRARY_NAME ${SPREADSHEET_LIBRARY})
vestar_installed_name(BARCODE_LIBRARY_NAME ${ZINT_LIBRARY})
# The network library is linked only by its plugin, the stand-ins and the tests; its headers are among the flags all
# the same, so that these share the precompiled header.
target_include_directories(dependencies SYSTEM INTERFACE $<TARGET_PROPERTY:Qt6::Network,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(dependencies INTERFACE $<TARGET_PROPERTY:Qt6::Network,INTERFACE_COMPILE_DEFINITIONS>)
target_compile_definitions(dependencies INTERFACE QT_NO_KEYWORDS)

# The allocator of the program's executables. Qt, SQLite and fontconfig allocate by the hundred thousand while the
# program starts, and mimalloc serves each for a fraction of what the C library's costs (docs/speed.md). The tests keep
# the C library's, which the sanitizers replace with their own.
function(vestar_program_allocator target)
    target_link_libraries(${target} PRIVATE mimalloc)
endfunction()
