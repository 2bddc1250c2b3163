# Cross build for WebAssembly with Debian's emscripten, e.g.
#   cmake --workflow --preset web
# The programs and the tests run under node; web/ makes the page from the
# same objects.
# The processor as it is, not the x86 that the platform file claims by
# default: x86 flags have no meaning for wasm, whose arithmetic is IEEE
# double and single precision without excess precision.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The explorer's argument parser throws; wasm's own exceptions cost nothing
# on the paths that throw none, where the JavaScript ones make every call a
# round trip through JavaScript.
# wasm has no floating-point exception flags at all, so clang warns that
# -fno-unsafe-math-optimizations cannot keep them; the rounding it keeps.
# Its libc++ may lack the floating-point <charconv>: explore/Znaki.h then
# converts by its own means.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -Wno-unsupported-floating-point-opt")
# Under node: the host's files (the results file, the tests' scratch
# folders), the exit status and the flushed streams at the end, and room
# for a long sweep's records.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0")
