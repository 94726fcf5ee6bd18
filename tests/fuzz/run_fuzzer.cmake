# Runs one fuzzer for a fixed time. Usage:
#   cmake -DFUZZER=<exe> -DSEEDS=<dir> -DWORK_DIR=<dir> -DSECONDS=<n> -P run_fuzzer.cmake
# New inputs go to WORK_DIR/corpus and crash artifacts to WORK_DIR/artifacts,
# never into the committed seed corpus.
foreach(var FUZZER WORK_DIR SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake: ${var} is not set")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}/corpus" "${WORK_DIR}/artifacts")
set(corpora "${WORK_DIR}/corpus")
if(DEFINED SEEDS AND IS_DIRECTORY "${SEEDS}")
  list(APPEND corpora "${SEEDS}")
endif()

execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
          "-artifact_prefix=${WORK_DIR}/artifacts/" ${corpora}
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); see ${WORK_DIR}/artifacts")
endif()
