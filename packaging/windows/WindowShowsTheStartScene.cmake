# Draws the first frames of the start scene twice under Wine (WINE_RUN WINE_PREFIX), on the
# display xvfb-run gives: in a window, as a player sees it, and in software with SDL's dummy
# video driver; then CHECK compares the two pictures.
file(REMOVE_RECURSE ${FOLDER})
set(frames 30)
function(draw name)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${WINE_RUN} ${WINE_PREFIX} ${GAME}
            --screenshot ${FOLDER}/${name}.png
            --frames ${frames} --data-dir ${FOLDER}/${name}-data
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT EXISTS ${FOLDER}/${name}.png)
        message(FATAL_ERROR "the ${name} drawing failed (status ${status}):\n${output}")
    endif()
endfunction()
draw(software SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
draw(window --unset=SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy)
execute_process(COMMAND ${WINE_RUN} ${WINE_PREFIX} ${CHECK} ${FOLDER}/window.png ${FOLDER}/software.png
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the window does not show the start scene (see ${FOLDER})")
endif()
