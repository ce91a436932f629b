# Sets `variable` to the C++ files in and below the current folder, less those whose path matches EXCEPT.
function(quorvel_glob_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the current folder's headers includable as "<folder>/...", for `target` and for what links it.
# The include root holds a link to this folder and to no other, so an include against the layers' direction fails.
function(quorvel_publish_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Precompiles what every file of ours includes, and the headers given.
function(quorvel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QColor> <QDateTime> <QImage> <QObject> <QQuaternion> <QString> <QUrl> <QVector3D>
        <algorithm> <chrono> <coroutine> <functional> <map> <memory> <mutex> <optional> <ranges> <span> <vector> ${ARGN})
    # ccache hashes this in place of the precompiled file, which holds the checkout's path. It checks the headers anyway.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${target} ${ARGN}")
endfunction()

# A static library of the current folder.
function(quorvel_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "PRECOMPILE")
    quorvel_glob_sources(sources EXCEPT "${arg_EXCEPT}")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # By itself, moc's step does not notice that the glob found a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    quorvel_publish_headers(${target})
    quorvel_precompile(${target} ${arg_PRECOMPILE})
endfunction()

# Describes a layer's types to QML, as the module `uri`. Further arguments go to qt_add_qml_module.
function(quorvel_add_qml_module target uri)
    string(REPLACE "." "/" path ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path} NO_LINT ${ARGN})

    # The generated registration includes each header by its bare name.
    get_target_property(folders ${target} SOURCES)
    list(FILTER folders INCLUDE REGEX "^[^/].*\\.h$")
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    string(TOLOWER ${target} name)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
