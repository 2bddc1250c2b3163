# Empty dependencies file for taylor.
# This may be replaced when dependencies are built.
