# Empty compiler generated dependencies file for explore_tests.
# This may be replaced when dependencies are built.
