# Empty compiler generated dependencies file for stream_launcher.
# This may be replaced when dependencies are built.
