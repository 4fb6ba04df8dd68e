# The include check on a small tree where each rule is broken once: every break must be reported.
# Called by ctest: cmake -DCHECKER=LayerIncludes.cmake -DTREE=<scratch folder> -P LayerIncludesCatches.cmake
cmake_minimum_required(VERSION 3.25)
set(breaks
    "engine/core/A.h|#include \"sdk/ads/AdsSdk.h\""
    "engine/core/B.cpp|#include \"framework/GameManager.h\""
    "sdk/ads/C.h|#include <screens/UiTop.h>"
    "gameplay/D.cpp|#include \"content/Content.h\""
    "content/E.cpp|  #  include \"app/GameHost.h\""
    "tests/engine/F.cpp|#include \"app/Command.h\"")
file(REMOVE_RECURSE "${TREE}")
foreach(entry IN LISTS breaks)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 line)
  file(WRITE "${TREE}/${path}" "#include \"engine/core/Fine.h\"\n${line}\n")
endforeach()
file(WRITE "${TREE}/tests/e2e/Allowed.cpp" "#include \"app/GameHost.h\"\n")
file(WRITE "${TREE}/app/Allowed.cpp" "#include \"content/Content.h\"\n")

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${TREE} -P "${CHECKER}" RESULT_VARIABLE exit_code ERROR_VARIABLE report)
file(REMOVE_RECURSE "${TREE}")
if(exit_code EQUAL 0)
  message(FATAL_ERROR "the include check passed a tree that breaks every rule")
endif()
foreach(entry IN LISTS breaks)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  string(FIND "${report}" "${path}:" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the include check missed ${path}:\n${report}")
  endif()
endforeach()
foreach(allowed tests/e2e/Allowed.cpp app/Allowed.cpp)
  string(FIND "${report}" "${allowed}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the include check refused ${allowed}, which is allowed:\n${report}")
  endif()
endforeach()
