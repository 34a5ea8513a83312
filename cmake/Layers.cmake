# add_layer(<name> FOLDERS <folder under src/>... [ABOVE <layer>...] [LINKS <library>...])
#
# Makes a static library of everything in the folders. Its files may include only from those folders
# and from the layers below it; the build fails on any other include.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ABOVE;LINKS")

    set(sources "")
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        list(APPEND sources ${found})
    endforeach()

    set(allowed ${layer_FOLDERS})
    foreach(lower IN LISTS layer_ABOVE)
        get_target_property(folders ${lower} VISIBLE_FOLDERS)
        list(APPEND allowed ${folders})
        # A lower layer may live in a subfolder of this one.
        foreach(folder IN LISTS folders)
            file(GLOB_RECURSE theirs "${folder}/*")
            list(REMOVE_ITEM sources ${theirs})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(check "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
    add_custom_command(
        OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" "-DALLOWED=${allowed}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${sources} ${check}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} STATIC ${sources} ${name}.checked)
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${allowed}" OPTIMIZE_DEPENDENCIES ON)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${layer_ABOVE} ${layer_LINKS})
endfunction()

# add_layouts(<target> <folder under src/>)
#
# Compiles the QML files of a folder into the QML module of the same dotted name. They keep their
# paths under :/layouts/, which is how a view finds its layout from its class name.
function(add_layouts target folder)
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS "${folder}/*.qml")
    foreach(layout IN LISTS layouts)
        file(RELATIVE_PATH alias "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${layout}")
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    endforeach()

    string(REPLACE "/" "." uri "${folder}")
    add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        RESOURCE_PREFIX /layouts
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/layouts/${folder}"
        IMPORT_PATH "${PROJECT_BINARY_DIR}/layouts"
        QML_FILES ${layouts}
        NO_PLUGIN
        NO_GENERATE_QMLTYPES)
    # The module has no C++ types, but qmllint insists on their list.
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/layouts/${folder}/${target}.qmltypes"
        CONTENT "import QtQuick.tooling 1.2\nModule {}\n")
endfunction()

# Qt links compiled layouts against its private headers, which plain byte code has no use for.
set_target_properties(Qt6::QmlPrivate PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "" INTERFACE_LINK_LIBRARIES Qt6::Qml)
