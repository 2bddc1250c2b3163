# The checks that the whole-program runs share. Each adds what it finds
# wrong to the variable `failures` of its caller; SCRATCH names a folder for
# their own files, LINE_END (LF or CRLF) what "\n" in a golden file stands for.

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

# The exit status and standard error of a run: `want_error` empty for no
# standard error at all, else a regular expression for its one line.
function(expect_status_and_error status stderr want_status want_error)
    if(NOT status STREQUAL "${want_status}")
        set(failures "${failures}\nexit status '${status}', expected ${want_status}" PARENT_SCOPE)
    endif()
    if(want_error STREQUAL "")
        if(NOT stderr STREQUAL "")
            set(failures "${failures}\nunexpected standard error: ${stderr}" PARENT_SCOPE)
        endif()
        return()
    endif()
    string(REGEX REPLACE "\r?\n$" "" message "${stderr}")
    if(message MATCHES "\n" OR NOT message MATCHES "${want_error}")
        set(failures
            "${failures}\nstandard error '${stderr}' is not one line matching '${want_error}'"
            PARENT_SCOPE)
    endif()
endfunction()
