# Builds the shipped question database: a fresh file next to the output, moved over it
# only once the builder succeeded, so a failed build never leaves a half-written
# database in the package. The builder's log lines go to LOG.
# Arguments: BUILDER, SEED, SETTINGS, OUTPUT, LOG, INPUTS (a list).
# The name is unique to this run: several build folders may share one source tree.
string(RANDOM LENGTH 12 token)
set(partial "${OUTPUT}.part-${token}")
file(REMOVE "${partial}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")

set(arguments --strict --seed ${SEED} --settings ${SETTINGS} --out ${partial})
foreach(input ${INPUTS})
  list(APPEND arguments --in ${input})
endforeach()

execute_process(
  COMMAND ${BUILDER} ${arguments}
  OUTPUT_FILE "${LOG}"
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${partial}")
  message(FATAL_ERROR "questionbuilder failed (${result}):\n${errors}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
