# CMake generated Testfile for 
# Source directory: /work/main/driver
# Build directory: /work/main/build-tidy/driver
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
