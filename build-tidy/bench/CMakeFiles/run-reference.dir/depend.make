# Empty dependencies file for run-reference.
# This may be replaced when dependencies are built.
