# Runs one script on a fresh data folder: skateline script SCRIPT --data-dir DATA.
# A script plays with the built-in remote values, or with those of NAME.remote.json beside it.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
string(REGEX REPLACE "\\.skl$" ".remote.json" _remote "${SCRIPT}")
if(NOT EXISTS "${_remote}")
  set(_remote none)
endif()
execute_process(COMMAND "${SKATELINE}" --remote-config "${_remote}" --data-dir "${DATA}" script "${SCRIPT}"
                RESULT_VARIABLE code)
file(REMOVE_RECURSE "${DATA}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${code})")
endif()
