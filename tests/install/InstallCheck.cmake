# Installs BUILD_DIR into a fresh PREFIX and starts the installed game from the root folder, as a
# desktop's menu does; then shows that it reads its own installed files, not the source tree's.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with status ${status}")
endif()
foreach(file bin/quillmere bin/quillmere-tool share/applications/quillmere.desktop
        share/icons/hicolor/48x48/apps/quillmere.png share/icons/hicolor/256x256/apps/quillmere.png
        share/quillmere/assets/DataBase/DataBaseID.json share/quillmere/config/deployment.json)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the install has no ${file}")
    endif()
endforeach()
file(GLOB_RECURSE scripts ${PREFIX}/share/quillmere/*.py)
if(scripts)
    message(FATAL_ERROR "the install carries the art scripts: ${scripts}")
endif()

execute_process(COMMAND ${PREFIX}/bin/quillmere --screenshot ${PREFIX}/shot.png --frames 2
        --data-dir ${PREFIX}/data
    WORKING_DIRECTORY / RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/shot.png)
    message(FATAL_ERROR "the installed game did not draw its first frames (status ${status}):\n${errors}")
endif()

set(config ${PREFIX}/share/quillmere/config/deployment.json)
file(WRITE ${config} "{")
execute_process(COMMAND ${PREFIX}/bin/quillmere --headless --frames 1 --data-dir ${PREFIX}/data
    WORKING_DIRECTORY / RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "${config}")
    message(FATAL_ERROR "a broken installed setting went unnoticed (status ${status}):\n${errors}")
endif()
