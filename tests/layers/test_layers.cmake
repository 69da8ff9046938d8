# The layer checks on the tiny program in fixture/ (platform, engine and shell):
# - tools/check_layers.cmake lets engine's files include from engine and platform, and fails on
#   the one that includes from shell, naming the file and the include;
# - configuring fails on the file that is in no library list, naming it.
#   cmake -DSOURCE=<repository> -DWORK=<scratch folder> -P tests/layers/test_layers.cmake
cmake_minimum_required(VERSION 3.21)
set(fixture ${SOURCE}/tests/layers/fixture)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Fails with <what> unless the condition, given as the words of an if(), holds.
function(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}\n${text}")
  endif()
endfunction()

# Checks engine's <sources> as the build does; sets result, text and stamped.
macro(check name)
  file(WRITE ${WORK}/${name}.cmake "set(ROOT \"${fixture}\")\nset(TARGET quinx_engine)\n"
                                   "set(ALLOWED engine platform)\nset(SOURCES ${ARGN})\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIST=${WORK}/${name}.cmake -DSTAMP=${WORK}/${name}.checked
                          -P ${SOURCE}/tools/check_layers.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(stamped FALSE)
  if(EXISTS ${WORK}/${name}.checked)
    set(stamped TRUE)
  endif()
endmacro()

check(good engine/Good.cpp engine/Good.h)
expect("engine's own and platform's includes were refused" result EQUAL 0)
expect("the check passed without its stamp" stamped)

check(bad engine/Good.cpp engine/Bad.cpp)
expect("engine/Bad.cpp including from shell passed the check" NOT result EQUAL 0)
expect("the failed check left its stamp" NOT stamped)
foreach(inc "shell/Top.h" "../shell/Top.h")
  string(FIND "${text}" "engine/Bad.cpp: #include \"${inc}\" reaches shell/" at)
  expect("the failure does not name engine/Bad.cpp and \"${inc}\"" at GREATER -1)
endforeach()
string(FIND "${text}" "Good" at)
expect("the failure names a good include" at EQUAL -1)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${WORK}/project
                        -DQUINX_LAYERS=${SOURCE}/cmake/QuinxLayers.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
expect("a file in no library list was configured" NOT result EQUAL 0)
string(FIND "${text}" "file engine/Bad.cpp is in no library list" at)
expect("the failure does not name engine/Bad.cpp" at GREATER -1)
string(FIND "${text}" "engine/Good" at)
expect("the failure names a listed file" at EQUAL -1)
