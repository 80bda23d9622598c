# Build steps of resource parts (included from Core/Resources/CMakeLists.txt).
# A generated part writes its files under ${QZ_GENERATED_RES} and adds the
# step's output to QZ_GENERATED_RES_DEPENDS.
set(QZ_GENERATED_RES ${CMAKE_CURRENT_BINARY_DIR}/generated-res)
file(MAKE_DIRECTORY ${QZ_GENERATED_RES})
set(QZ_GENERATED_RES_DEPENDS "")

include(${CMAKE_CURRENT_LIST_DIR}/images/images.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/strings/strings.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/dialogs/dialogs.cmake OPTIONAL)

target_include_directories(QZRC6399 PRIVATE ${QZ_GENERATED_RES})
if(QZ_GENERATED_RES_DEPENDS)
  add_custom_target(QZRC6399_generated_res DEPENDS ${QZ_GENERATED_RES_DEPENDS})
  add_dependencies(QZRC6399 QZRC6399_generated_res)
endif()
