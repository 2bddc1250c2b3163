file(REMOVE_RECURSE
  "CMakeFiles/taylor-explore.dir/main.cpp.o"
  "CMakeFiles/taylor-explore.dir/main.cpp.o.d"
  "taylor-explore"
  "taylor-explore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/taylor-explore.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
