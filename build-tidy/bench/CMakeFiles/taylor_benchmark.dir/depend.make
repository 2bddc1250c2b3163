# Empty dependencies file for taylor_benchmark.
# This may be replaced when dependencies are built.
