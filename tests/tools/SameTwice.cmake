# Runs PROGRAM with ARGS (a ;-list) twice and passes when both runs succeed with the same output:
# a seeded simulation is repeatable.
foreach(run IN ITEMS first second)
    execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE ${run})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the ${run} run exited with ${status}")
    endif()
endforeach()
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs with one seed differ:\n${first}\n---\n${second}")
endif()
