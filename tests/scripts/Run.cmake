# Runs one script on a fresh data folder: skateline script SCRIPT --data-dir DATA.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${SKATELINE}" --remote-config none --data-dir "${DATA}" script "${SCRIPT}"
                RESULT_VARIABLE code)
file(REMOVE_RECURSE "${DATA}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${code})")
endif()
