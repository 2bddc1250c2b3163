# Empty dependencies file for taylor-explore.
# This may be replaced when dependencies are built.
