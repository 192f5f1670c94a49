file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE dependencies)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <functional> <map> <memory> <optional> <ranges> <set> <span> <variant> <vector>
    <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QPointer> <QRegularExpression> <QSet> <QString> <QTimer>
    <QApplication> <QDialog> <QIcon> <QKeyEvent> <QLabel> <QLayout> <QLineEdit> <QPushButton> <QTableView> <QWidget>)

# vestar_library(NAME FOLDER [DEPENDENCY...]): every source under FOLDER but main.cpp, as one static library.
function(vestar_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE dependencies ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC dependencies ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# vestar_plugin(NAME FOLDER LIBRARY...): every source under FOLDER, as a plugin beside the executables that links
# the LIBRARYs, which the program then loads only when a feature first needs them (platform/environment/plugins.h).
# It shares headers with the program but no code, so that nothing of the program exists twice.
function(vestar_plugin name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} MODULE ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endfunction()
