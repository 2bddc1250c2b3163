
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/explore/Polecenia.cpp" "explore/CMakeFiles/explore_commands.dir/Polecenia.cpp.o" "gcc" "explore/CMakeFiles/explore_commands.dir/Polecenia.cpp.o.d"
  "/work/main/explore/Wyjscie.cpp" "explore/CMakeFiles/explore_commands.dir/Wyjscie.cpp.o" "gcc" "explore/CMakeFiles/explore_commands.dir/Wyjscie.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-tidy/evaluator/CMakeFiles/evaluator.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
