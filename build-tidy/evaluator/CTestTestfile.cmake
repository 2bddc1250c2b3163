# CMake generated Testfile for 
# Source directory: /work/main/evaluator
# Build directory: /work/main/build-tidy/evaluator
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
