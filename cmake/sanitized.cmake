# The sanitized copy of the program, for the tests.
#
# Configured with -DHS_SANITIZED_TESTS=ON (./test does), the build also makes
# each library of the program a second time under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer, as <name>_san, from the same
# sources and linked to the other sanitized copies, and the program itself as
# sanitized/harmonic-stands. The tests' own code is compiled once and linked
# twice, against both copies (tests/CMakeLists.txt): the sanitizers check the
# program's code, and the same test run twice costs one compile.
option(HS_SANITIZED_TESTS "Also build the program's code and the tests under the sanitizers" OFF)

set(HS_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
# Light optimisation, assertions on, and line tables only: all the sanitizers'
# reports need; full debug information more than doubles a sanitized compile.
set(HS_SAN_COMPILE_OPTIONS -O1 -g1 -UNDEBUG -UQT_NO_DEBUG ${HS_SAN_FLAGS})

# Sets <out> to the link items of ARGN with each of our libraries replaced by
# its sanitized copy; Qt, system libraries and keywords stay as they are.
function(hs_sanitized_names out)
  set(result)
  foreach(item IN LISTS ARGN)
    if(TARGET ${item}_san)
      list(APPEND result ${item}_san)
    else()
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A static library of the program (and its sanitized copy, when wanted):
#
#   hs_add_library(<name> <sources...>
#                  [LINK <target_link_libraries arguments...>]
#                  [PCH <header> | PCH_FROM <library>]
#                  [UIC_SEARCH_PATHS <folders...>])
function(hs_add_library name)
  cmake_parse_arguments(ARG "" "PCH;PCH_FROM" "LINK;UIC_SEARCH_PATHS" ${ARGN})
  set(variants ${name})
  if(HS_SANITIZED_TESTS)
    list(APPEND variants ${name}_san)
  endif()
  if(HS_UNITY_BUILD)
    hs_unity_groups(${ARG_UNPARSED_ARGUMENTS})
  endif()
  foreach(target IN LISTS variants)
    qt_add_library(${target} STATIC ${ARG_UNPARSED_ARGUMENTS})
    if(HS_UNITY_BUILD)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    set(link ${ARG_LINK})
    set(pch_from ${ARG_PCH_FROM})
    if(NOT target STREQUAL name)
      hs_sanitized_names(link ${ARG_LINK})
      if(pch_from)
        set(pch_from ${pch_from}_san)
      endif()
      target_compile_options(${target} PRIVATE ${HS_SAN_COMPILE_OPTIONS})
      target_link_options(${target} INTERFACE ${HS_SAN_FLAGS})
    endif()
    if(link)
      target_link_libraries(${target} ${link})
    endif()
    if(ARG_PCH)
      target_precompile_headers(${target} PRIVATE ${ARG_PCH})
    elseif(pch_from)
      target_precompile_headers(${target} REUSE_FROM ${pch_from})
    endif()
    if(ARG_UIC_SEARCH_PATHS)
      set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${ARG_UIC_SEARCH_PATHS}")
    endif()
  endforeach()
endfunction()
