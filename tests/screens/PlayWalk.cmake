# Plays the walk NAME headless at the window SIZE and the text size TEXT (percent) into OUT (a
# data folder from NAME-save.json when there is one, the layout files the walk writes) and
# checks every layout it wrote with CHECK. GAME and TOOL are the game and quillmere-tool, WALKS
# the walks' folder, ARGS the walk's game arguments (a ;-list). A text size but 100 is set
# first by text-size-TEXT.txt.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(data ${OUT}/data)
if(EXISTS ${WALKS}/${NAME}-save.json)
    execute_process(COMMAND ${TOOL} save put ${WALKS}/${NAME}-save.json --data-dir ${data}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the walk's save cannot be put in place:\n${output}")
    endif()
endif()
# Plays SCRIPT headless in the walk's data folder with the further game arguments; stops with
# WHAT and the game's errors when it fails.
function(play what script)
    execute_process(COMMAND ${GAME} --headless --script ${script} --data-dir ${data} ${ARGN}
                    WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status ERROR_VARIABLE errors
                    OUTPUT_QUIET)
    if(NOT status EQUAL 0)
        string(REGEX REPLACE "[^\n]*\\[DEBUG\\][^\n]*\n" "" errors "${errors}")
        message(FATAL_ERROR "${what}:\n${errors}")
    endif()
endfunction()
if(NOT TEXT EQUAL 100)
    play("the text size ${TEXT} cannot be set" ${WALKS}/text-size-${TEXT}.txt)
endif()
play("the walk ${NAME} at ${SIZE} did not play through" ${WALKS}/${NAME}.txt --window ${SIZE}
     ${ARGS})
file(GLOB layouts ${OUT}/*.json)
if(NOT layouts)
    message(FATAL_ERROR "the walk ${NAME} wrote no layout")
endif()
execute_process(COMMAND ${CHECK} ${layouts} RESULT_VARIABLE status OUTPUT_VARIABLE faults)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the walk ${NAME} at ${SIZE} shows what a player should not see:\n${faults}")
endif()
