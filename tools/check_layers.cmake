# Fails when a file of one of the program's libraries includes from a layer above it, or from a
# layer beside it that the library does not link.
#   cmake -DLIST=<list> [-DSTAMP=<file>] -P tools/check_layers.cmake
# <list> is a CMake file that sets ROOT (the repository), TARGET (the library), ALLOWED (the folders
# its files may include from: its own and those of the libraries it links) and SOURCES (its files,
# relative to ROOT); the build writes one per library in <build>/layers/ (cmake/QuinxLayers.cmake).
# An include is looked up as the compiler does, beside the file and then from ROOT; one found in
# neither (a Qt header, a generated file) is not the program's and is let through. On success
# STAMP is touched.
cmake_minimum_required(VERSION 3.21)
include(${LIST})
set(problems)
foreach(src IN LISTS SOURCES)
  cmake_path(GET src PARENT_PATH dir)
  file(STRINGS ${ROOT}/${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
    if(EXISTS ${ROOT}/${dir}/${inc})
      set(path ${dir}/${inc})
    elseif(EXISTS ${ROOT}/${inc})
      set(path ${inc})
    else()
      continue()
    endif()
    cmake_path(NORMAL_PATH path)
    cmake_path(GET path PARENT_PATH folder)
    if(NOT folder IN_LIST ALLOWED)
      list(APPEND problems "  ${src}: #include \"${inc}\" reaches ${folder}/")
    endif()
  endforeach()
endforeach()
if(problems)
  list(JOIN ALLOWED ", " folders)
  string(JOIN "\n" text ${problems})
  message(FATAL_ERROR "Include running up or across a layer in ${TARGET}, which may include only from "
                      "${folders}:\n${text}\nMove the code to a lower layer, or let the layer above hear "
                      "of it through a signal or an interface given at construction; an arrow down to "
                      "a layer not linked yet is a new link in the including folder's CMakeLists.txt "
                      "(ARCHITECTURE.md, Libraries).")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
