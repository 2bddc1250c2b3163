file(REMOVE_RECURSE
  "CMakeFiles/sweep-reference.dir/sweep-reference.c.o"
  "CMakeFiles/sweep-reference.dir/sweep-reference.c.o.d"
  "sweep-reference"
  "sweep-reference.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang C)
  include(CMakeFiles/sweep-reference.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
