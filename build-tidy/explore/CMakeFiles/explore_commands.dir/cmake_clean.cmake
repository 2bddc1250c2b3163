file(REMOVE_RECURSE
  "CMakeFiles/explore_commands.dir/Polecenia.cpp.o"
  "CMakeFiles/explore_commands.dir/Polecenia.cpp.o.d"
  "CMakeFiles/explore_commands.dir/Wyjscie.cpp.o"
  "CMakeFiles/explore_commands.dir/Wyjscie.cpp.o.d"
  "libexplore_commands.a"
  "libexplore_commands.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/explore_commands.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
