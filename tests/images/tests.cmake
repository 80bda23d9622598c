# Images, bitmaps, icons and the XML window layouts.

# Under Wine, through the module's resource section as the host reads it.
qz_add_test(images_resources SOURCES
  images/images_test.cpp
  images/xml_layouts_test.cpp
  images/ResourceData.cpp
  images/MiniXml.cpp
  LINK ole32 windowscodecs)

# On the build machine: every picture decodes with Pillow and is not blank, and
# the generator reproduces the module's pictures byte for byte.
if(QZ_PYTHON)
  add_test(NAME images_decode
    COMMAND ${QZ_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_images.py
      --module $<TARGET_FILE:QZRC6399>
      --generator ${CMAKE_SOURCE_DIR}/Core/Resources/res/images/imagegen.py)
  set_tests_properties(images_decode PROPERTIES TIMEOUT 240)
endif()
