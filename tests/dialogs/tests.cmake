# Dialog templates: the inventory, what each dialog holds (the claims), how
# every created template looks to a person, and how the re-laid-out ones
# stand their own re-layout.

# The fit of the templates as a person sees them (Fit.h), the claims
# (Claims.h) and the re-layout cases, shared by the tests and by dialog_fit,
# the tool that says what is wrong with a template.
add_library(qz_dialog_fit STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelayoutCases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Claims.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTemplate.cpp)
target_link_libraries(qz_dialog_fit PUBLIC qz_test_support comctl32)
target_include_directories(qz_dialog_fit PUBLIC ${CMAKE_CURRENT_LIST_DIR})

qz_add_test(dialogs_fit SOURCES dialogs/fit_test.cpp LINK qz_dialog_fit)
qz_add_test(dialogs_templates SOURCES dialogs/dialogs_test.cpp LINK qz_dialog_fit)
qz_add_test(dialogs_claims SOURCES dialogs/claims_test.cpp LINK qz_dialog_fit)

# Every re-laid-out template through its own tables, in the configurations
# whose conditions the rows ask: the OS flag clear, a small screen, and the
# system languages of the Japanese, Korean and Thai rows (those runs take
# only those codes). The default run is split in four, the others in two.
set(QZ_FIT_RUNS
  "default|4|default"
  "winxp64|2|winxp64"
  "dpi120|2|dpi120"
  "default|1|default.ja_JP|LC_ALL=ja_JP.UTF-8&QZ_FIT_CODES=17,18,30"
  "default|1|default.ko_KR|LC_ALL=ko_KR.UTF-8&QZ_FIT_CODES=17,18,30"
  "default|1|default.th_TH|LC_ALL=th_TH.UTF-8&QZ_FIT_CODES=17,18,30")
foreach(run IN LISTS QZ_FIT_RUNS)
  string(REPLACE "|" ";" parts "${run}")
  list(GET parts 0 config)
  list(GET parts 1 shards)
  list(GET parts 2 suffix)
  set(env "")
  list(LENGTH parts n)
  if(n GREATER 3)
    list(GET parts 3 env)
    string(REPLACE "&" ";" env "${env}")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    qz_add_test(dialogs_relayout_fit SOURCES dialogs/relayout_fit_test.cpp LINK qz_dialog_fit QZRC6399_code
                CONFIG ${config} RUN_NAME dialogs_relayout_fit.${suffix}.${shard}
                ENVIRONMENT QZ_FIT_SHARD=${shard}/${shards} ${env})
  endforeach()
endforeach()

add_executable(dialog_fit ${CMAKE_CURRENT_LIST_DIR}/dialog_fit.cpp)
target_link_libraries(dialog_fit PRIVATE qz_dialog_fit QZRC6399_code)
target_link_options(dialog_fit PRIVATE -static)
set_target_properties(dialog_fit PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_dependencies(dialog_fit QZRC6399)

# Not a test: captures chosen templates as Wine draws them on a display, for
# contact_sheet.py (see its header; tools/contact-sheet.sh runs it).
add_executable(dialog_shot ${CMAKE_CURRENT_LIST_DIR}/dialog_shot.cpp)
target_link_libraries(dialog_shot PRIVATE qz_dialog_fit)
target_link_options(dialog_shot PRIVATE -static)
set_target_properties(dialog_shot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_dependencies(dialog_shot QZRC6399)
