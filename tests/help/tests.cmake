# Context help: CallBigHelp through the DLL and CHelpManager linked in
# directly, observed through a fake HTML Help and a fake help viewer.
#
# The tests change their Wine prefix (the HTML Help registration and
# C:\windows\hh.exe), so they keep prefixes of their own. HTML Help is loaded
# once per process, so every state of it runs in a process of its own; the
# programs that share a prefix take turns.

add_library(qz_fake_htmlhelp SHARED help/fake_htmlhelp.cpp help/fake_htmlhelp.def)
set_target_properties(qz_fake_htmlhelp PROPERTIES PREFIX "" OUTPUT_NAME qz_fake_htmlhelp
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_compile_options(qz_fake_htmlhelp PRIVATE -Wall -Wextra -Werror)
target_link_options(qz_fake_htmlhelp PRIVATE -static -static-libgcc -static-libstdc++)

add_executable(qz_fake_hh WIN32 help/fake_hh.cpp)
set_target_properties(qz_fake_hh PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_compile_options(qz_fake_hh PRIVATE -Wall -Wextra -Werror)
target_link_options(qz_fake_hh PRIVATE -static)

add_library(qz_help_test_support STATIC help/HelpTestSupport.cpp)
target_link_libraries(qz_help_test_support PUBLIC qz_test_support)
target_include_directories(qz_help_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(qz_help_test_support qz_fake_htmlhelp qz_fake_hh)

# HTML Help registered: the fake next to the test programs.
qz_add_test(help_launch SOURCES help/launch_test.cpp CONFIG tag=help LINK qz_help_test_support)
qz_add_test(help_topics SOURCES help/topics_test.cpp CONFIG tag=help LINK qz_help_test_support)
qz_add_test(help_launcher_unit SOURCES help/launcher_unit_test.cpp CONFIG tag=help
  LINK QZRC6399_code qz_help_test_support)
set_tests_properties(help_launch help_topics help_launcher_unit PROPERTIES RESOURCE_LOCK qz_prefix_help)

# One process per HTML Help state, in a prefix of their own, one at a time.
# The tests of other states skip. The system directory's copy is the fake,
# and Wine is told to prefer it to its own; "disabled" has none at all.
qz_add_test(help_htmlhelp_missing SOURCES help/htmlhelp_state_test.cpp CONFIG tag=help-hh
  ENVIRONMENT QZ_HELP_HH_STATE=missing LINK qz_help_test_support)
set(qz_help_states
  noentry:
  absent:hhctrl.ocx=n relative:hhctrl.ocx=n rooted:hhctrl.ocx=n empty:hhctrl.ocx=n
  dword:hhctrl.ocx=n toolong:hhctrl.ocx=n
  expand:
  disabled:hhctrl.ocx=d)
set(qz_help_state_tests help_htmlhelp_missing)
foreach(entry IN LISTS qz_help_states)
  string(REPLACE ":" ";" parts "${entry}:")
  list(GET parts 0 state)
  list(GET parts 1 overrides)
  add_test(NAME help_htmlhelp_${state}
    COMMAND ${QZ_WINE_RUN} --prefix-root ${QZ_WINE_PREFIX_ROOT} $<TARGET_FILE:help_htmlhelp_missing>)
  set_tests_properties(help_htmlhelp_${state} PROPERTIES
    ENVIRONMENT "QZ_WINE_CONFIG=tag=help-hh;QZ_HELP_HH_STATE=${state};WINEDLLOVERRIDES=${overrides}"
    TIMEOUT 240)
  list(APPEND qz_help_state_tests help_htmlhelp_${state})
endforeach()
set_tests_properties(${qz_help_state_tests} PROPERTIES RESOURCE_LOCK qz_prefix_help_hh)
