file(REMOVE_RECURSE
  "libexplore_commands.a"
)
