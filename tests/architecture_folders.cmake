cmake_policy(VERSION 3.25)
# Fails when the source tree holds a folder that ARCHITECTURE.md does not name as `folder/`:
# every top-level folder, and every folder with C++ sources outside tests/.
file(READ "${SOURCE}/ARCHITECTURE.md" architecture)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
set(undescribed "")
foreach(entry IN LISTS entries)
  if(NOT IS_DIRECTORY "${SOURCE}/${entry}" OR entry MATCHES "(^|/)\\." OR entry MATCHES "^build")
    continue()
  endif()
  file(GLOB sources "${SOURCE}/${entry}/*.cpp" "${SOURCE}/${entry}/*.h")
  if(NOT entry MATCHES "/" OR (sources AND NOT entry MATCHES "^tests/"))
    string(FIND "${architecture}" "`${entry}/`" at)
    if(at EQUAL -1)
      list(APPEND undescribed "${entry}/")
    endif()
  endif()
endforeach()
if(undescribed)
  message(FATAL_ERROR "ARCHITECTURE.md does not describe: ${undescribed}")
endif()

# The layers: each code folder includes headers of its own folder and of the folders named
# here only, so nothing reaches up and no tab folder reaches into another.
set(layers
  "platform:"
  "platform/workbook_module:platform"
  "reader:platform"
  "app_core:platform"
  "app:app_core platform"
  "keeping:platform"
  "tables/engine:platform"
  "protect:app app_core platform"
  "pages:app app_core keeping platform"
  "watermark:app app_core platform"
  "split:app app_core keeping platform"
  "tables:app app_core platform tables/engine")
set(reaching "")
foreach(layer IN LISTS layers)
  string(REPLACE ":" ";" parts "${layer}")
  list(GET parts 0 folder)
  list(LENGTH parts count)
  set(allowed "${folder}")
  if(count GREATER 1)
    list(GET parts 1 below)
    string(REPLACE " " ";" below "${below}")
    list(APPEND allowed ${below})
  endif()
  file(GLOB sources "${SOURCE}/${folder}/*.cpp" "${SOURCE}/${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" included "${line}")
      if(NOT included STREQUAL line AND NOT included IN_LIST allowed)
        file(RELATIVE_PATH name "${SOURCE}" "${source}")
        list(APPEND reaching "${name} includes ${included}/")
      endif()
    endforeach()
  endforeach()
endforeach()
if(reaching)
  message(FATAL_ERROR "A folder reaches outside its layer: ${reaching}")
endif()
