file(REMOVE_RECURSE
  "CMakeFiles/run-reference.dir/run-reference.c.o"
  "CMakeFiles/run-reference.dir/run-reference.c.o.d"
  "run-reference"
  "run-reference.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang C)
  include(CMakeFiles/run-reference.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
