# Re-layout: the context, the primitives and the tables.

add_library(qz_row_model STATIC ${CMAKE_CURRENT_LIST_DIR}/RowModel.cpp ${CMAKE_CURRENT_LIST_DIR}/TableCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasicPage.cpp)
target_link_libraries(qz_row_model PUBLIC qz_test_support)
target_include_directories(qz_row_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})

# Each program runs in the configurations whose conditions it must see:
# the OS flag clear (Windows XP), a small screen (120 dots per inch on a
# 768-pixel desktop), and the system languages some rows ask for.
set(QZ_RELAYOUT_RUNS
  "default|QZ_EXPECT_OS_FLAG=1|QZ_EXPECT_SMALL_SCREEN=0|QZ_EXPECT_SYSTEM_LANGUAGE=0x0409"
  "winxp64|QZ_EXPECT_OS_FLAG=0|QZ_EXPECT_SMALL_SCREEN=0"
  "dpi120|QZ_EXPECT_OS_FLAG=1|QZ_EXPECT_SMALL_SCREEN=1"
  "winxp64,dpi120|QZ_EXPECT_OS_FLAG=0|QZ_EXPECT_SMALL_SCREEN=1"
  "default|LC_ALL=ja_JP.UTF-8|QZ_EXPECT_SYSTEM_LANGUAGE=0x0411"
  "default|LC_ALL=ko_KR.UTF-8|QZ_EXPECT_SYSTEM_LANGUAGE=0x0412"
  "default|LC_ALL=th_TH.UTF-8|QZ_EXPECT_SYSTEM_LANGUAGE=0x041E"
)

# qz_add_relayout_test(NAME SOURCES ... [LINK ...] [RUNS run...]): one program,
# one ctest run per configuration above (NAME.default, NAME.winxp64,
# NAME.dpi120, NAME.winxp64+dpi120, NAME.default.ja_JP, NAME.default.ko_KR,
# NAME.default.th_TH), or only those named in RUNS (by those suffixes).
function(qz_add_relayout_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LINK;RUNS" ${ARGN})
  foreach(run IN LISTS QZ_RELAYOUT_RUNS)
    string(REPLACE "|" ";" parts "${run}")
    list(GET parts 0 config)
    list(SUBLIST parts 1 -1 env)
    set(suffix ${config})
    foreach(item IN LISTS env)
      if(item MATCHES "^LC_ALL=([a-z][a-z]_[A-Z][A-Z])")
        set(suffix ${suffix}.${CMAKE_MATCH_1})
      endif()
    endforeach()
    string(REPLACE "," "+" suffix "${suffix}")
    if(T_RUNS AND NOT suffix IN_LIST T_RUNS)
      continue()
    endif()
    qz_add_test(${name} SOURCES ${T_SOURCES} LINK ${T_LINK} CONFIG ${config} ENVIRONMENT ${env}
                RUN_NAME ${name}.${suffix})
  endforeach()
endfunction()

qz_add_relayout_test(relayout_context SOURCES ${CMAKE_CURRENT_LIST_DIR}/context_test.cpp LINK QZRC6399_code)
qz_add_relayout_test(relayout_words SOURCES ${CMAKE_CURRENT_LIST_DIR}/words_test.cpp LINK QZRC6399_code
                     RUNS default winxp64)
qz_add_test(relayout_row_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/row_model_test.cpp LINK qz_row_model)
qz_add_relayout_test(relayout_basic_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/basic_page_test.cpp LINK qz_row_model)

# Every template id through the export, with ordinary, all-bits and null-record hosts.
# Four slices of the ids, run side by side.
foreach(slice RANGE 3)
  qz_add_test(relayout_sweep SOURCES ${CMAKE_CURRENT_LIST_DIR}/sweep_test.cpp LINK QZRC6399_code
              RUN_NAME relayout_sweep.${slice} ENVIRONMENT QZ_SWEEP_SHARD=${slice}/4)
endforeach()

# A benchmark, not a test: built with the rest, run by hand (see its header).
add_executable(relayout_bench ${CMAKE_CURRENT_LIST_DIR}/bench/relayout_bench.cpp)
target_link_libraries(relayout_bench PRIVATE qz_test_support QZRC6399_code)
target_link_options(relayout_bench PRIVATE -static)
set_target_properties(relayout_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_dependencies(relayout_bench QZRC6399)

# The Layout, Finishing and Advanced pages.
add_library(qz_page_cases STATIC ${CMAKE_CURRENT_LIST_DIR}/PageCases.cpp)
target_link_libraries(qz_page_cases PUBLIC qz_row_model)
qz_add_relayout_test(relayout_layout_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_page_test.cpp
                     LINK qz_page_cases RUNS default winxp64 dpi120)
qz_add_relayout_test(relayout_finishing_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/finishing_page_test.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
                     LINK qz_page_cases
                     RUNS default winxp64 dpi120 winxp64+dpi120 default.ja_JP default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_advanced_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/advanced_page_test.cpp
                     LINK qz_page_cases RUNS default dpi120)
# Plug-in page, Paper Sizes, Poster Settings and Gutter: their rows test the
# OS flag, which the Windows XP prefix clears.
qz_add_relayout_test(relayout_plug_in_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/plug_in_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_paper_sizes SOURCES ${CMAKE_CURRENT_LIST_DIR}/paper_sizes_test.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_poster_gutter SOURCES ${CMAKE_CURRENT_LIST_DIR}/poster_gutter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64)
# The Media tab dialogs: their rows test the OS flag.
qz_add_relayout_test(relayout_media_tab SOURCES ${CMAKE_CURRENT_LIST_DIR}/media_tab_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64)
include(${CMAKE_CURRENT_LIST_DIR}/font_and_screen.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/secondary_dialogs.cmake)

# The Imaging, Publishing and Quick Print pages.
qz_add_relayout_test(relayout_imaging_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/imaging_page_test.cpp LINK qz_row_model
  RUNS default winxp64 dpi120 default.ja_JP default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_publishing_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/publishing_page_test.cpp
  LINK qz_row_model RUNS default winxp64 dpi120 default.ja_JP default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_quick_print_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/quick_print_page_test.cpp
  LINK qz_row_model RUNS default winxp64 dpi120)

# The Job and Device Settings pages.
qz_add_relayout_test(relayout_job_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/job_page_test.cpp LINK qz_row_model
  RUNS default winxp64 dpi120)
qz_add_relayout_test(relayout_device_settings_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_settings_page_test.cpp
  LINK qz_row_model RUNS default winxp64 default.ja_JP default.ko_KR default.th_TH)
include(${CMAKE_CURRENT_LIST_DIR}/settings_dialogs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/colour_dialogs.cmake)
