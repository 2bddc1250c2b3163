# A fuzzing build: every part instrumented for libFuzzer's coverage and
# checked by AddressSanitizer and UndefinedBehaviorSanitizer, so that a
# fault anywhere under a harness stops it. The harnesses add libFuzzer's
# own main (fuzz/CMakeLists.txt).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAYLOR_FUZZ needs Clang (-DCMAKE_CXX_COMPILER=clang++), for libFuzzer")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
# The sanitizers' runtimes need dynamic linking.
set(TAYLOR_STATIC OFF CACHE BOOL "Link taylor and taylor-explore statically" FORCE)
