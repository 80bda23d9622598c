# Sources of the context help (paths relative to Core/Resources).
set(QZ_HELP_SOURCES
  help/HelpManager.cpp
)
