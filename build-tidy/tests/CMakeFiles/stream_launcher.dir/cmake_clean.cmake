file(REMOVE_RECURSE
  "CMakeFiles/stream_launcher.dir/StreamLauncher.cpp.o"
  "CMakeFiles/stream_launcher.dir/StreamLauncher.cpp.o.d"
  "stream_launcher"
  "stream_launcher.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stream_launcher.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
