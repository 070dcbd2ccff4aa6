# Plays the walk NAME headless at the window SIZE into OUT (a data folder from NAME-save.json
# when there is one, the layout files the walk writes) and checks every layout it wrote with
# CHECK. GAME and TOOL are the game and quillmere-tool, WALKS the walks' folder, ARGS the walk's
# game arguments (a ;-list).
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
execute_process(COMMAND ${GAME} --headless --window ${SIZE} --script ${WALKS}/${NAME}.txt
                        --data-dir ${data} ${ARGS}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status ERROR_VARIABLE errors
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
    string(REGEX REPLACE "[^\n]*\\[DEBUG\\][^\n]*\n" "" errors "${errors}")
    message(FATAL_ERROR "the walk ${NAME} at ${SIZE} did not play through:\n${errors}")
endif()
file(GLOB layouts ${OUT}/*.json)
if(NOT layouts)
    message(FATAL_ERROR "the walk ${NAME} wrote no layout")
endif()
execute_process(COMMAND ${CHECK} ${layouts} RESULT_VARIABLE status OUTPUT_VARIABLE faults)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the walk ${NAME} at ${SIZE} shows what a player should not see:\n${faults}")
endif()
