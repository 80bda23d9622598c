# Dialog templates: the inventory, the controls the layout and help rows name,
# and the layout of every created template.
qz_add_test(dialogs_templates SOURCES
  dialogs/dialogs_test.cpp
  dialogs/DialogTemplate.cpp
  LINK comctl32)
