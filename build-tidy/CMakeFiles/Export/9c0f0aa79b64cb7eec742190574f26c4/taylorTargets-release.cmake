#----------------------------------------------------------------
# Generated CMake target import file for configuration "Release".
#----------------------------------------------------------------

# Commands may need to know the format version.
set(CMAKE_IMPORT_FILE_VERSION 1)

# Import target "taylor::evaluator" for configuration "Release"
set_property(TARGET taylor::evaluator APPEND PROPERTY IMPORTED_CONFIGURATIONS RELEASE)
set_target_properties(taylor::evaluator PROPERTIES
  IMPORTED_LINK_INTERFACE_LANGUAGES_RELEASE "CXX"
  IMPORTED_LOCATION_RELEASE "${_IMPORT_PREFIX}/lib/libtaylor_evaluator.a"
  )

list(APPEND _cmake_import_check_targets taylor::evaluator )
list(APPEND _cmake_import_check_files_for_taylor::evaluator "${_IMPORT_PREFIX}/lib/libtaylor_evaluator.a" )

# Commands beyond this point should not need to know the version.
set(CMAKE_IMPORT_FILE_VERSION)
