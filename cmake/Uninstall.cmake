# Removes what an install wrote, as its manifest lists it, inside DESTDIR when set:
#   DESTDIR=... cmake -DMANIFEST=build/installed.txt -P cmake/Uninstall.cmake
# The game's own content folder goes too once empty; shared folders stay.
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist")
endif()
file(STRINGS "${MANIFEST}" installed)
set(folders "")
set(removed 0)
foreach(listed IN LISTS installed)
    set(path "$ENV{DESTDIR}${listed}")
    if(IS_SYMLINK "${path}" OR EXISTS "${path}")
        file(REMOVE "${path}")
        math(EXPR removed "${removed} + 1")
    endif()
    cmake_path(GET path PARENT_PATH folder)
    while(folder MATCHES "/share/snowpaw(/|$)")
        list(APPEND folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
# The deepest first, so a folder is empty once its subfolders are gone.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    # rmdir leaves a folder that still holds something.
    execute_process(COMMAND rmdir "${folder}" ERROR_QUIET)
endforeach()
message(STATUS "Removed ${removed} files listed in ${MANIFEST}")
