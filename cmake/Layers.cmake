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
