# The pictures are drawn at build time: imagegen.py reads images.txt and writes
# PNG, bitmap and icon files with the resource script that names them under
# ${QZ_GENERATED_RES}/images. The output is the same bytes on every run.
# Included from res/resources.cmake.

# Pillow (Debian python3-pil) draws them; pick an interpreter that has it.
if(NOT QZ_PYTHON)
  find_program(QZ_PYTHON_CANDIDATE_PATH python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(QZ_PYTHON_CANDIDATE_ANY python3)
  foreach(candidate IN ITEMS ${QZ_PYTHON_CANDIDATE_PATH} ${QZ_PYTHON_CANDIDATE_ANY})
    execute_process(COMMAND ${candidate} -c "import PIL"
      RESULT_VARIABLE qz_pil_missing OUTPUT_QUIET ERROR_QUIET)
    if(qz_pil_missing EQUAL 0)
      set(QZ_PYTHON ${candidate} CACHE FILEPATH "Python 3 with Pillow, for the image generator")
      break()
    endif()
  endforeach()
  if(NOT QZ_PYTHON)
    message(FATAL_ERROR "No python3 with Pillow found (install the Debian package python3-pil)")
  endif()
endif()

set(QZ_IMAGES_DIR ${QZ_GENERATED_RES}/images)
set(QZ_IMAGES_GENERATOR
  ${CMAKE_CURRENT_LIST_DIR}/imagegen.py
  ${CMAKE_CURRENT_LIST_DIR}/artwork.py
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.py
  ${CMAKE_CURRENT_LIST_DIR}/canvas.py
  ${CMAKE_CURRENT_LIST_DIR}/images.txt)

add_custom_command(
  OUTPUT ${QZ_IMAGES_DIR}/images.gen.rc
  COMMAND ${QZ_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/imagegen.py --out ${QZ_IMAGES_DIR} --rc-prefix images
  DEPENDS ${QZ_IMAGES_GENERATOR}
  COMMENT "Drawing the module's images"
  VERBATIM)
list(APPEND QZ_GENERATED_RES_DEPENDS ${QZ_IMAGES_DIR}/images.gen.rc)
