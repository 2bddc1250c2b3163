# Empty dependencies file for evaluator_tests.
# This may be replaced when dependencies are built.
