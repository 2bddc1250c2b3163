file(REMOVE_RECURSE
  "CMakeFiles/explore_tests.dir/ExploreTest.cpp.o"
  "CMakeFiles/explore_tests.dir/ExploreTest.cpp.o.d"
  "explore_tests"
  "explore_tests.pdb"
  "explore_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/explore_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
