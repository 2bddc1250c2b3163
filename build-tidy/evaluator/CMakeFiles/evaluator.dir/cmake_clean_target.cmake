file(REMOVE_RECURSE
  "libtaylor_evaluator.a"
)
