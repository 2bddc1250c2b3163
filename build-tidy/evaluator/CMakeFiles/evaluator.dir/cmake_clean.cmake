file(REMOVE_RECURSE
  "CMakeFiles/evaluator.dir/Series.cpp.o"
  "CMakeFiles/evaluator.dir/Series.cpp.o.d"
  "CMakeFiles/evaluator.dir/Taylor.cpp.o"
  "CMakeFiles/evaluator.dir/Taylor.cpp.o.d"
  "libtaylor_evaluator.a"
  "libtaylor_evaluator.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/evaluator.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
