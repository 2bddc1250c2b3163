
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/evaluator/Series.cpp" "evaluator/CMakeFiles/evaluator.dir/Series.cpp.o" "gcc" "evaluator/CMakeFiles/evaluator.dir/Series.cpp.o.d"
  "/work/main/evaluator/Taylor.cpp" "evaluator/CMakeFiles/evaluator.dir/Taylor.cpp.o" "gcc" "evaluator/CMakeFiles/evaluator.dir/Taylor.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
