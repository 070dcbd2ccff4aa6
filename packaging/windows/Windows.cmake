# The Windows build (scripts/package windows): the layout of its zip and the tests Wine runs.

# The game draws its Chinese with Debian's WenQuanYi Micro Hei, shipped in fonts/ beside the
# program; a build folder links it there too.
set(QUILLMERE_FONT_FILE /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
    "The Chinese font the Windows build ships")
if(NOT EXISTS ${QUILLMERE_FONT_FILE})
    message(FATAL_ERROR "${QUILLMERE_FONT_FILE} is missing: install fonts-wqy-microhei")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
file(CREATE_LINK ${QUILLMERE_FONT_FILE} ${CMAKE_BINARY_DIR}/fonts/wqy-microhei.ttc SYMBOLIC)

# Unzipped anywhere, the programs sit beside the folders they read.
install(TARGETS quillmere quillmere-tool RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/config DESTINATION .
    PATTERN "*.py" EXCLUDE PATTERN "*.md" EXCLUDE)
install(FILES ${QUILLMERE_FONT_FILE} DESTINATION fonts)
# The licence of everything inside: each library's Debian copyright file (GoogleTest serves the
# tests only), the font's, and the MinGW-w64 and GCC runtimes linked into the programs; and the
# texts in /usr/share/common-licenses they name instead of quoting them.
set(licences)
foreach(folder IN LISTS CMAKE_FIND_ROOT_PATH)
    file(GLOB found ${folder}/share/licenses/*.txt)
    list(FILTER found EXCLUDE REGEX "/googletest.txt$")
    list(APPEND licences ${found})
endforeach()
install(FILES ${licences} DESTINATION licenses)
foreach(package IN ITEMS fonts-wqy-microhei mingw-w64-x86-64-dev gcc-mingw-w64-base)
    set(copyright /usr/share/doc/${package}/copyright)
    install(FILES ${copyright} DESTINATION licenses RENAME ${package}.txt)
    list(APPEND licences ${copyright})
endforeach()
set(common_licences)
foreach(licence IN LISTS licences)
    file(STRINGS ${licence} lines REGEX "/usr/share/common-licenses/")
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9+_.-]*[A-Za-z0-9+_-]" named
        "${lines}")
    list(APPEND common_licences ${named})
endforeach()
list(REMOVE_DUPLICATES common_licences)
install(FILES ${common_licences} DESTINATION licenses/common-licenses)

# The program's own icon, which Explorer shows and Windows gives its window: painted by the
# build (under Wine) into an icon file that quillmere.exe carries as its first resource.
enable_language(RC)
set(icon_file ${CMAKE_BINARY_DIR}/quillmere.ico)
add_custom_command(OUTPUT ${icon_file}
    COMMAND quillmere-icon ${CMAKE_SOURCE_DIR}/assets/Art/App ${icon_file} 16 32 48 256
    DEPENDS quillmere-icon ${CMAKE_SOURCE_DIR}/assets/Art/App/Icon.json
    COMMENT "Painting the Windows icon")
set(resources ${CMAKE_BINARY_DIR}/quillmere.rc)
file(WRITE ${resources} "1 ICON \"${icon_file}\"\n")
target_sources(quillmere PRIVATE ${resources})
set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS ${icon_file})
