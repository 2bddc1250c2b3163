file(REMOVE_RECURSE
  "CMakeFiles/taylor_benchmark.dir/OptymalizacjaBenchmark.cpp.o"
  "CMakeFiles/taylor_benchmark.dir/OptymalizacjaBenchmark.cpp.o.d"
  "taylor_benchmark"
  "taylor_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/taylor_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
