# Empty compiler generated dependencies file for explore_commands.
# This may be replaced when dependencies are built.
