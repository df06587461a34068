# The tests of a Windows build, run under Wine by tools/windows/test
# through CMAKE_CROSSCOMPILING_EMULATOR. Included by tests/CMakeLists.txt
# after its functions, whose Windows forms these are:
# - a run on an X server of its own (XCB) is not registered: Windows has
#   no X server; the same test functions run on the offscreen platform;
# - a test in the list below is not built, for the reason it gives.
# Every run gets the Liberation fonts of the host as the offscreen
# platform's font folder (the program itself ships them).

set(HS_WINDOWS_NOT_BUILT
  tst_app_xvfb "starts the program on an X server and reads its windows through xcb"
  tst_hidpi_xvfb "starts the program on an X server with a scale factor and reads its windows through xcb"
  tst_soak "measures the heap with glibc's mallinfo2 and /proc/self/status"
  tst_soak_stend2 "measures the heap with glibc's mallinfo2 and /proc/self/status"
  tst_soak_stend3 "measures the heap with glibc's mallinfo2 and /proc/self/status"
  tst_soak_stend3_part2 "measures the heap with glibc's mallinfo2 and /proc/self/status"
  tst_export_calc "reads the CSV with LibreOffice, a Linux program"
  tst_answer_key "reads the key's PDF back with pdftotext, a Linux program"
  tst_report "reads its PDFs back with pdftotext and pdftoppm, Linux programs")
# The heap measure of the soaks is glibc's.
set_source_files_properties(support/memory.cpp PROPERTIES HEADER_FILE_ONLY ON)

# A Windows path: the drive's colon must not read as a list separator.
set(HS_WINDOWS_TEST_FONTS "Z:/usr/share/fonts/truetype/liberation")

function(hs_add_test name)
  list(FIND HS_WINDOWS_NOT_BUILT ${name} index)
  if(index GREATER_EQUAL 0)
    math(EXPR index "${index} + 1")
    list(GET HS_WINDOWS_NOT_BUILT ${index} reason)
    message(STATUS "Windows: ${name} is not built: it ${reason}")
    return()
  endif()
  cmake_parse_arguments(ARG "XCB;WAYLAND" "" "" ${ARGN})
  if(ARG_XCB)
    message(STATUS "Windows: ${name} is not built: it runs on an X server only")
    return()
  endif()
  if(ARG_WAYLAND)
    message(STATUS "Windows: ${name} is not built: it runs under a Wayland compositor only")
    return()
  endif()
  _hs_add_test(${name} ${ARGN})
endfunction()

# CTest puts the emulator before a test's program only when the program is
# named as a target; ours are named by their files.
set(HS_TEST_LAUNCHER ${CMAKE_CROSSCOMPILING_EMULATOR})

function(hs_add_run name binary)
  cmake_parse_arguments(ARG "XCB;WAYLAND" "" "ENVIRONMENT" ${ARGN})
  if(ARG_XCB OR ARG_WAYLAND)
    return()
  endif()
  _hs_add_run(${name} ${binary} ${ARG_UNPARSED_ARGUMENTS}
    ENVIRONMENT ${ARG_ENVIRONMENT} QT_QPA_FONTDIR=${HS_WINDOWS_TEST_FONTS})
endfunction()

# Properties of a test that is not built here (above, or a run on an X
# server) are left out with it.
function(hs_test_properties)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  foreach(name IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(TEST ${name})
      _hs_test_properties(${name} PROPERTIES ${ARG_PROPERTIES})
    endif()
  endforeach()
endfunction()
