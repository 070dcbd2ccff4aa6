# Plays SCRIPT headless in a fresh DATA_DIR with PROGRAM and passes when the game exits with
# status 1 and its error output matches EXPECTED.
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(COMMAND ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${DATA_DIR}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, not 1; error output:\n${errors}")
endif()
if(NOT errors MATCHES "${EXPECTED}")
    message(FATAL_ERROR "the error output does not match \"${EXPECTED}\":\n${errors}")
endif()
