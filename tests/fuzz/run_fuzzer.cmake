# One timed fuzz run: a fresh corpus folder takes the seeds, then the fuzzer
# searches for SECONDS. A crash, a leak or a failed round trip fails the run;
# the input that caused it is kept as ARTIFACTS<kind>-<hash>.
# Usage: cmake -DFUZZER=<program> -DSEEDS=<file listing the seeds> -DCORPUS=<folder>
#              -DARTIFACTS=<prefix> -DSECONDS=<n> -P run_fuzzer.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
file(STRINGS ${SEEDS} seeds)
set(n 0)
foreach(seed IN LISTS seeds)
  get_filename_component(name ${seed} NAME)
  math(EXPR n "${n} + 1")
  file(COPY_FILE ${seed} ${CORPUS}/${n}-${name})
endforeach()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${ARTIFACTS} ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is beside ${ARTIFACTS}")
endif()
