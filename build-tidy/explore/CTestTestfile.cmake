# CMake generated Testfile for 
# Source directory: /work/main/explore
# Build directory: /work/main/build-tidy/explore
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
