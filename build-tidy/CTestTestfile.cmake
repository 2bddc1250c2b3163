# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build-tidy
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("evaluator")
subdirs("driver")
subdirs("explore")
subdirs("tests")
subdirs("bench")
