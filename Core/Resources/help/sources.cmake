# Sources of the context help (paths relative to Core/Resources).
set(QZ_HELP_SOURCES
  help/HelpManager.cpp
  help/HelpLauncher.cpp
  help/HelpDispatch.cpp
  help/PageTopics.cpp
  help/DialogTopics.cpp
)
