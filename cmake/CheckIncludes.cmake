# Fails when one of SOURCES includes a project header from outside the ALLOWED folders.
list(JOIN ALLOWED "|" allowed)
file(GLOB layers RELATIVE "${CMAKE_CURRENT_LIST_DIR}/../src" "${CMAKE_CURRENT_LIST_DIR}/../src/*")
list(JOIN layers "|" layers)

foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" includes REGEX "^ *# *include *(\"|<(${layers})/)")
    foreach(include IN LISTS includes)
        if(include MATCHES "\\.\\./" OR NOT include MATCHES "[\"<](${allowed})/")
            message(SEND_ERROR "${source} reaches out of its layer: ${include}")
        endif()
    endforeach()
endforeach()
