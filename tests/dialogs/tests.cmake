# Dialog templates: the inventory, the controls the layout and help rows name,
# and the layout of every created template.
qz_add_test(dialogs_templates SOURCES
  dialogs/dialogs_test.cpp
  dialogs/DialogTemplate.cpp
  LINK comctl32)

# Not a test: draws chosen templates for contact_sheet.py (see its header).
add_executable(dialog_render ${CMAKE_CURRENT_LIST_DIR}/dialog_render.cpp)
target_link_libraries(dialog_render PRIVATE qz_test_support comctl32)
target_link_options(dialog_render PRIVATE -static)
set_target_properties(dialog_render PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_dependencies(dialog_render QZRC6399)
