# Runs taylor-explore once in a scratch folder that holds an earlier
# "filemoje.txt", and checks its status, standard error, standard output and
# every file the folder holds afterwards.
#
#   PROGRAM, EMULATOR  the executable and what runs it (a list), if anything
#   SCRATCH    the folder to work in, emptied first
#   ARGS       the arguments (a list)
#   STATUS     the exit status expected
#   ERROR      empty for no standard error; else a list of regular
#              expressions, one for each of its lines
#   STDOUT     a file holding the expected standard output, empty for none,
#              or "full": standard output is /dev/full, which refuses it
#   FILES      NAME=GOLDEN pairs (a list): the folder afterwards holds exactly
#              these files; GOLDEN "earlier" stands for the earlier file as it was
#   LINE_END   LF or CRLF: what "\n" in the expected files stands for
cmake_minimum_required(VERSION 3.16)

set(work "${SCRATCH}/work")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${work}")
set(earlier "an earlier run's records, which a bad call must leave alone\n")
file(WRITE "${work}/filemoje.txt" "${earlier}")
file(WRITE "${SCRATCH}/earlier.txt" "${earlier}")

set(stdout "${SCRATCH}/stdout.txt")
if(STDOUT STREQUAL "full")
    set(stdout /dev/full)
endif()
execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
    WORKING_DIRECTORY "${work}"
    INPUT_FILE "${SCRATCH}/earlier.txt"
    OUTPUT_FILE "${stdout}"
    ERROR_VARIABLE stderr
    RESULT_VARIABLE status
    TIMEOUT 120)

set(failures "")
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

expect_status_and_error("${status}" "${stderr}" "${STATUS}" "${ERROR}")
if(STDOUT STREQUAL "full")
    # Refused, so nothing to compare.
elseif(STDOUT STREQUAL "")
    file(SIZE "${SCRATCH}/stdout.txt" size)
    if(NOT size EQUAL 0)
        set(failures "${failures}\nunexpected standard output")
    endif()
else()
    expect_same_bytes("standard output" "${SCRATCH}/stdout.txt" "${STDOUT}")
endif()

file(GLOB left RELATIVE "${work}" "${work}/*")
list(SORT left)
set(expected_names "")
foreach(pair IN LISTS FILES)
    string(REGEX MATCH "^([^=]+)=(.*)$" ignored "${pair}")
    set(name "${CMAKE_MATCH_1}")
    set(golden "${CMAKE_MATCH_2}")
    list(APPEND expected_names "${name}")
    if(NOT EXISTS "${work}/${name}")
        set(failures "${failures}\n${name} is missing")
    elseif(golden STREQUAL "earlier")
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            "${SCRATCH}/earlier.txt" "${work}/${name}" RESULT_VARIABLE differ)
        if(NOT differ EQUAL 0)
            set(failures "${failures}\n${name} was changed")
        endif()
    else()
        expect_same_bytes("${name}" "${work}/${name}" "${golden}")
    endif()
endforeach()
list(SORT expected_names)
if(NOT left STREQUAL expected_names)
    set(failures "${failures}\nthe folder holds '${left}', expected '${expected_names}'")
endif()

if(failures STREQUAL "")
    file(REMOVE_RECURSE "${SCRATCH}")
else()
    message(FATAL_ERROR "taylor-explore ${ARGS} in ${SCRATCH}:${failures}")
endif()
