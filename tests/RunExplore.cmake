# Runs taylor-explore once in a scratch folder that holds an earlier
# "filemoje.txt", and checks its status, standard error, standard output and
# every file the folder holds afterwards.
#
#   PROGRAM, EMULATOR  the executable and what runs it (a list), if anything
#   SCRATCH    the folder to work in, emptied first
#   ARGS       the arguments (a list)
#   STATUS     the exit status expected
#   ERROR      empty for no standard error; else a regular expression that
#              its one line must match
#   STDOUT     a file holding the expected standard output, or empty for none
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

execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
    WORKING_DIRECTORY "${work}"
    INPUT_FILE "${SCRATCH}/earlier.txt"
    OUTPUT_FILE "${SCRATCH}/stdout.txt"
    ERROR_VARIABLE stderr
    RESULT_VARIABLE status
    TIMEOUT 120)

set(failures "")

# Compares a file's bytes with the expected ones, in the platform's line ends.
function(expect_same what actual expected_file)
    file(READ "${expected_file}" expected)
    if(LINE_END STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" expected "${expected}")
    endif()
    get_filename_component(name "${what}" NAME)
    file(WRITE "${SCRATCH}/expected-${name}" "${expected}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${SCRATCH}/expected-${name}" "${actual}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        set(failures "${failures}\n${what} differs from ${expected_file}" PARENT_SCOPE)
    endif()
endfunction()

if(NOT status STREQUAL "${STATUS}")
    set(failures "${failures}\nexit status '${status}', expected ${STATUS}")
endif()
if(ERROR STREQUAL "")
    if(NOT stderr STREQUAL "")
        set(failures "${failures}\nunexpected standard error: ${stderr}")
    endif()
else()
    string(REGEX REPLACE "\r?\n$" "" message "${stderr}")
    if(message MATCHES "\n" OR NOT message MATCHES "${ERROR}")
        set(failures "${failures}\nstandard error '${stderr}' is not one line matching '${ERROR}'")
    endif()
endif()
if(STDOUT STREQUAL "")
    file(SIZE "${SCRATCH}/stdout.txt" size)
    if(NOT size EQUAL 0)
        set(failures "${failures}\nunexpected standard output")
    endif()
else()
    expect_same("standard output" "${SCRATCH}/stdout.txt" "${STDOUT}")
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
        expect_same("${name}" "${work}/${name}" "${golden}")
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
