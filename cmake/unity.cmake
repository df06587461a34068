# The libraries' sources are compiled a few at a time as one unit (CMake's
# unity build): each unit reads Qt's headers and makes their templates once
# for all of its sources, which halves the libraries' compile. A unit holds
# the sources of one folder only, at most HS_UNITY_BATCH of them, so that a
# stand's file-local names and `using namespace` meet only its own. The
# toolkit's rooms (toolkit/drawing, toolkit/platform, ...) count as one
# folder: their file-local names are all the toolkit's, and a room alone is
# too small to fill its units. Turn it off while editing one source again
# and again: -DHS_UNITY_BUILD=OFF.
# The Windows build keeps one unit per source: <windows.h> defines macros
# (min, max, ...) that would reach the next sources of a unit.
if(WIN32)
  option(HS_UNITY_BUILD "Compile the program's libraries a few sources at a time" OFF)
else()
  option(HS_UNITY_BUILD "Compile the program's libraries a few sources at a time" ON)
endif()
set(HS_UNITY_BATCH 4)
set(HS_UNITY_JOINED_FOLDERS toolkit)

# Puts the .cpp files of ARGN into unity groups: by folder, in batches.
function(hs_unity_groups)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(folder "${source}" ABSOLUTE)
    get_filename_component(folder "${folder}" DIRECTORY)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
    foreach(joined IN LISTS HS_UNITY_JOINED_FOLDERS)
      if(folder MATCHES "^${joined}/")
        set(folder ${joined})
      endif()
    endforeach()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${HS_UNITY_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
endfunction()
