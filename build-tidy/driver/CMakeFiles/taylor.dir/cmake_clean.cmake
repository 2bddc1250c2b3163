file(REMOVE_RECURSE
  "CMakeFiles/taylor.dir/main.cpp.o"
  "CMakeFiles/taylor.dir/main.cpp.o.d"
  "taylor"
  "taylor.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/taylor.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
