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
#   EXPECT_ERROR  empty for no standard error at all; else a regular
#              expression that its one line must match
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

# Compares a file's bytes with a golden file's, with the platform's line
# ends, and names the first line that differs.
function(expect_same_bytes what actual_file golden_file)
    if(NOT EXISTS "${actual_file}" OR IS_DIRECTORY "${actual_file}")
        set(failures "${failures}\n${what}: missing" PARENT_SCOPE)
        return()
    endif()
    file(READ "${golden_file}" expected)
    if(LINE_END STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" expected "${expected}")
    endif()
    get_filename_component(name "${golden_file}" NAME)
    set(expected_file "${SCRATCH}/expected-${name}")
    file(WRITE "${expected_file}" "${expected}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected_file}" "${actual_file}"
        RESULT_VARIABLE differ)
    if(differ EQUAL 0)
        return()
    endif()

    # file(READ) drops carriage returns, so the lines compared here differ
    # in their text only; a difference in line ends alone is named as such.
    file(READ "${actual_file}" actual)
    file(READ "${expected_file}" expected)
    string(REPLACE "\n" ";" actual_lines "${actual}")
    string(REPLACE "\n" ";" expected_lines "${expected}")
    list(LENGTH actual_lines have)
    list(LENGTH expected_lines count)
    set(line 0)
    foreach(e IN LISTS expected_lines)
        if(line LESS have)
            list(GET actual_lines ${line} a)
        else()
            set(a "<end of file>")
        endif()
        math(EXPR shown "${line} + 1")
        if(NOT a STREQUAL e)
            set(failures "${failures}\n${what}: line ${shown} is '${a}', expected '${e}'" PARENT_SCOPE)
            return()
        endif()
        set(line ${shown})
    endforeach()
    if(have GREATER count)
        set(failures "${failures}\n${what}: has more than the ${count} expected lines" PARENT_SCOPE)
    else()
        set(failures "${failures}\n${what}: the line ends are not ${LINE_END}" PARENT_SCOPE)
    endif()
endfunction()

if(STDOUT STREQUAL "file")
    expect_same_bytes("standard output" "${stdout}" "${GOLDEN_STDOUT}")
endif()
if(SETUP STREQUAL "directory" OR SETUP STREQUAL "full")
    # Nothing can reach the file; only the console and the status matter.
else()
    expect_same_bytes("filemoje.txt" "${results}" "${GOLDEN_FILE}")
endif()

if(NOT status STREQUAL "${EXPECT_STATUS}")
    set(failures "${failures}\nexit status '${status}', expected ${EXPECT_STATUS}")
endif()
if(EXPECT_ERROR STREQUAL "")
    if(NOT stderr STREQUAL "")
        set(failures "${failures}\nunexpected standard error: ${stderr}")
    endif()
else()
    string(REGEX REPLACE "\r?\n$" "" message "${stderr}")
    if(message MATCHES "\n" OR NOT message MATCHES "${EXPECT_ERROR}")
        set(failures "${failures}\nstandard error '${stderr}' is not one line matching '${EXPECT_ERROR}'")
    endif()
endif()

if(failures STREQUAL "")
    file(REMOVE_RECURSE "${SCRATCH}")
else()
    message(FATAL_ERROR "The run in ${SCRATCH} went wrong:${failures}")
endif()
