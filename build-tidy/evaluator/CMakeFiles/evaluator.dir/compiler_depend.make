# Empty compiler generated dependencies file for evaluator.
# This may be replaced when dependencies are built.
