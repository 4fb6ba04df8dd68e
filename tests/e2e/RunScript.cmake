# Runs one script file through `gymgame run` on a fresh save folder; the test fails unless it
# exits 0. Called by ctest: cmake -DGYMGAME=... -DSCRIPT=... -DDATA_DIR=... -P RunScript.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND "${GYMGAME}" --data-dir "${DATA_DIR}" run "${SCRIPT}"
                RESULT_VARIABLE exit_code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} exited ${exit_code}\n${errors}\n${output}")
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
