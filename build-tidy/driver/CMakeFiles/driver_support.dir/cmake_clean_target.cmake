file(REMOVE_RECURSE
  "libdriver_support.a"
)
