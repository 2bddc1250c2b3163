# Empty compiler generated dependencies file for driver_support.
# This may be replaced when dependencies are built.
