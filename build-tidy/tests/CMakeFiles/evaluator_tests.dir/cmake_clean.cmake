file(REMOVE_RECURSE
  "CMakeFiles/evaluator_tests.dir/PowTest.cpp.o"
  "CMakeFiles/evaluator_tests.dir/PowTest.cpp.o.d"
  "CMakeFiles/evaluator_tests.dir/SilniaTest.cpp.o"
  "CMakeFiles/evaluator_tests.dir/SilniaTest.cpp.o.d"
  "CMakeFiles/evaluator_tests.dir/TaylorTest.cpp.o"
  "CMakeFiles/evaluator_tests.dir/TaylorTest.cpp.o.d"
  "evaluator_tests"
  "evaluator_tests.pdb"
  "evaluator_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/evaluator_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
