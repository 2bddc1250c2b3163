file(REMOVE_RECURSE
  "CMakeFiles/driver_support.dir/StandardStreams.cpp.o"
  "CMakeFiles/driver_support.dir/StandardStreams.cpp.o.d"
  "libdriver_support.a"
  "libdriver_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/driver_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
