# Runs PROGRAM with ARGS and compares its whole output with the GOLDEN file; a differing output
# is written to ACTUAL, in the build folder. With VERNOA_UPDATE_GOLDEN=1 in the environment of
# ctest, writes the output as the new golden file instead.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
if("$ENV{VERNOA_UPDATE_GOLDEN}" STREQUAL "1")
    file(WRITE "${GOLDEN}" "${out}")
    return()
endif()
file(READ "${GOLDEN}" expected)
if(NOT out STREQUAL expected)
    file(WRITE "${ACTUAL}" "${out}")
    message(FATAL_ERROR "the output differs from ${GOLDEN}; see ${ACTUAL}")
endif()
