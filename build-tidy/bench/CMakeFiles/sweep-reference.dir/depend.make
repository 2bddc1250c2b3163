# Empty dependencies file for sweep-reference.
# This may be replaced when dependencies are built.
