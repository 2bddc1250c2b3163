# Runs the program once in an empty scratch directory and checks its standard
# output, its "filemoje.txt", its standard error and its exit status.
#
#   PROGRAM    the executable; EMULATOR, if set, runs it (a list)
#   LAUNCHER   if set, a command (a list) that starts PROGRAM with its
#              standard streams closed or piped as a test needs
#   SCRATCH    the directory to run in, emptied first
#   INPUT      what standard input holds: number, text or eof
#   SETUP      what the directory holds first: nothing, earlier (a longer
#              results file from an earlier run), directory (a directory
#              named filemoje.txt) or full (filemoje.txt linked to /dev/full)
#   STDOUT     file (compared with GOLDEN_STDOUT), full (/dev/full) or
#              none (the launcher provides it)
#   GOLDEN_STDOUT, GOLDEN_FILE   the expected bytes, with "\n" line ends
#   LINE_END   LF or CRLF: what "\n" in the golden files stands for
#   EXPECT_STATUS  the exit status the run must end with
#   EXPECT_ERROR  empty for no standard error at all; else a list of
#              regular expressions, one for each of its lines
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

if(INPUT STREQUAL "number")
    file(WRITE "${SCRATCH}/stdin.txt" "5\n")
elseif(INPUT STREQUAL "text")
    file(WRITE "${SCRATCH}/stdin.txt" "dalej\n")
elseif(INPUT STREQUAL "eof")
    file(WRITE "${SCRATCH}/stdin.txt" "")
else()
    message(FATAL_ERROR "unknown INPUT '${INPUT}'")
endif()

set(results "${SCRATCH}/filemoje.txt")
if(SETUP STREQUAL "earlier")
    file(READ "${GOLDEN_FILE}" earlier)
    file(WRITE "${results}" "${earlier}${earlier}")
elseif(SETUP STREQUAL "directory")
    file(MAKE_DIRECTORY "${results}")
elseif(SETUP STREQUAL "full")
    file(CREATE_LINK /dev/full "${results}" SYMBOLIC)
elseif(NOT SETUP STREQUAL "nothing")
    message(FATAL_ERROR "unknown SETUP '${SETUP}'")
endif()

set(stdout "${SCRATCH}/stdout.txt")
if(STDOUT STREQUAL "full")
    set(stdout /dev/full)
elseif(STDOUT STREQUAL "none")
    set(stdout "${SCRATCH}/unused-stdout.txt")
endif()

execute_process(
    COMMAND ${LAUNCHER} ${EMULATOR} "${PROGRAM}"
    WORKING_DIRECTORY "${SCRATCH}"
    INPUT_FILE "${SCRATCH}/stdin.txt"
    OUTPUT_FILE "${stdout}"
    ERROR_VARIABLE stderr
    RESULT_VARIABLE status
    TIMEOUT 120)

set(failures "")
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

if(STDOUT STREQUAL "file")
    expect_same_bytes("standard output" "${stdout}" "${GOLDEN_STDOUT}")
endif()
if(SETUP STREQUAL "directory" OR SETUP STREQUAL "full")
    # Nothing can reach the file; only the console and the status matter.
else()
    expect_same_bytes("filemoje.txt" "${results}" "${GOLDEN_FILE}")
endif()

expect_status_and_error("${status}" "${stderr}" "${EXPECT_STATUS}" "${EXPECT_ERROR}")

if(failures STREQUAL "")
    file(REMOVE_RECURSE "${SCRATCH}")
else()
    message(FATAL_ERROR "The run in ${SCRATCH} went wrong:${failures}")
endif()
