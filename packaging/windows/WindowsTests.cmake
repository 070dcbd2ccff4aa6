# The end-to-end tests of the Windows build, played under Wine (packaging/windows/wine-run):
# the new player's script, with its restart and offline reward, in the data folder a player
# gets (%APPDATA%\Quillmere under the Wine user's Chinese name) and in one named on the command
# line in Chinese, and the start scene drawn in a window.
set(play_scripts ${CMAKE_SOURCE_DIR}/tests/scripts)
set(player_data "${CMAKE_BINARY_DIR}/wine/drive_c/users/玩家/AppData/Roaming/Quillmere")
set(chosen_data "${CMAKE_BINARY_DIR}/存档/新玩家")
foreach(run IN ITEMS "AppData;${player_data};" "ChineseDataDir;${chosen_data};--data-dir;${chosen_data}")
    list(POP_FRONT run name folder)
    add_test(NAME WindowsFreshFolderFor${name} COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder})
    set_tests_properties(WindowsFreshFolderFor${name} PROPERTIES FIXTURES_SETUP Windows${name})
    add_test(NAME WindowsNewPlayerIn${name}
        COMMAND quillmere --headless --script ${play_scripts}/new-player.txt --seed 7 ${run})
    set_tests_properties(WindowsNewPlayerIn${name} PROPERTIES
        FIXTURES_REQUIRED Windows${name}
        ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# The start scene in a window under Xvfb, through Wine's display driver, against the same frames
# drawn in software with SDL's dummy video driver. Its Wine prefix is its own: a Wine desktop
# begun without a display (by the tests above) opens no window.
add_executable(quillmere-screenshot-check packaging/windows/ScreenshotCheck.cpp)
target_compile_definitions(quillmere-screenshot-check PRIVATE SDL_MAIN_HANDLED)
target_link_libraries(quillmere-screenshot-check PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
add_test(NAME WindowsWindowShowsTheStartScene
    COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" ${CMAKE_COMMAND}
        -DWINE_RUN=${CMAKE_SOURCE_DIR}/packaging/windows/wine-run
        -DWINE_PREFIX=${CMAKE_BINARY_DIR}/wine-window -DGAME=$<TARGET_FILE:quillmere>
        -DCHECK=$<TARGET_FILE:quillmere-screenshot-check> -DFOLDER=${CMAKE_BINARY_DIR}/window-check
        -P ${CMAKE_SOURCE_DIR}/packaging/windows/WindowShowsTheStartScene.cmake)
