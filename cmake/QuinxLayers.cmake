# The program's layers as libraries (ARCHITECTURE.md, "Libraries").
#
# Each folder of the program is a static library declared in its layer's CMakeLists.txt with
# quinx_library(), from the explicit, sorted list of its files, linking only the libraries below it.
# Two checks keep the arrows pointing down:
# - at build time, before a target is compiled, tools/check_layers.cmake reads the
#   `#include "..."` lines of its files and fails on one that reaches a folder the target does not
#   link (the include path is the repository's root for every target, so the compiler alone would
#   let it through);
# - at configure time, quinx_check_lists() fails on a file of a layer folder that is in no list.

# The folders whose every .cpp and .h belongs to a list.
set(QUINX_LAYER_ROOTS platform data engine players stats tournament advisor history shell)

# quinx_library(<folder> [LINKS <lower folders or other targets>...] SOURCES <files>...)
# The static library quinx_<folder> (players/ui: quinx_players_ui) of the files of <folder>, named
# relative to the calling CMakeLists.txt. LINKS names the program's libraries by folder (engine,
# platform/qt) and anything else by its target (Qt6::Widgets, Threads::Threads).
function(quinx_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SOURCES")
  quinx_library_name(target ${folder})
  foreach(src IN LISTS arg_SOURCES)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(GET abs PARENT_PATH dir)
    if(NOT dir STREQUAL "${PROJECT_SOURCE_DIR}/${folder}")
      message(FATAL_ERROR "quinx_library(${folder}): ${src} is not in ${folder}/ (one list per folder)")
    elseif(NOT EXISTS ${abs})
      message(FATAL_ERROR "quinx_library(${folder}): ${src} is in the list but not in ${folder}/ (moved or removed?)")
    endif()
  endforeach()
  add_library(${target} STATIC ${arg_SOURCES})
  set(ours)
  set(links)
  foreach(link IN LISTS arg_LINKS)
    if(link MATCHES "::")
      list(APPEND links ${link})
    else()
      quinx_library_name(lib ${link})
      if(NOT TARGET ${lib})
        message(FATAL_ERROR "quinx_library(${folder}): no library for the folder ${link} (declare the lower layers first)")
      endif()
      list(APPEND links ${lib})
      list(APPEND ours ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${links})
  # Every file names another by its path from the repository's root (quinx_layer_check keeps those
  # paths pointing down).
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  quinx_layer_check(${target} FOLDER ${folder} USES ${ours} SOURCES ${arg_SOURCES})
endfunction()

# The library of a folder: platform/qt -> quinx_platform_qt.
function(quinx_library_name out folder)
  string(REPLACE "/" "_" name "quinx_${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# quinx_layer_check(<target> FOLDER <folder> [USES <targets>...] SOURCES <files>...)
# Records <files> (relative to the calling CMakeLists.txt) as listed and checks, at build time before
# <target> is compiled, that they include only from <folder> and the folders the targets in USES may
# include from. quinx_library() calls it; the executables and modules call it themselves.
function(quinx_layer_check target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;SOURCES")
  set(allowed ${arg_FOLDER})
  foreach(use IN LISTS arg_USES)
    get_target_property(more ${use} QUINX_INCLUDES_FROM)
    if(NOT more)
      message(FATAL_ERROR "${target}: ${use} is not one of the program's libraries")
    endif()
    list(APPEND allowed ${more})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(TARGET ${target} PROPERTY QUINX_INCLUDES_FROM ${allowed})

  set(absolute)
  set(relative)
  foreach(src IN LISTS arg_SOURCES)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE rel)
    list(APPEND absolute ${abs})
    list(APPEND relative ${rel})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUINX_LISTED_SOURCES ${relative})

  set(dir ${PROJECT_BINARY_DIR}/layers)
  string(JOIN "\n  " files ${relative})
  string(JOIN " " folders ${allowed})
  file(CONFIGURE OUTPUT ${dir}/${target}.cmake @ONLY CONTENT
       "set(ROOT \"${PROJECT_SOURCE_DIR}\")\nset(TARGET ${target})\nset(ALLOWED ${folders})\nset(SOURCES\n  ${files})\n")
  add_custom_command(OUTPUT ${dir}/${target}.checked
    COMMAND ${CMAKE_COMMAND} -DLIST=${dir}/${target}.cmake -DSTAMP=${dir}/${target}.checked
            -P ${PROJECT_SOURCE_DIR}/tools/check_layers.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/check_layers.cmake ${dir}/${target}.cmake ${absolute}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/${target}.checked)
endfunction()

# Fails on a .cpp or .h of a layer folder that no quinx_library() or quinx_layer_check() lists: a
# file added to a folder must join its folder's list. Called once, after every layer is declared.
function(quinx_check_lists)
  set(patterns)
  foreach(root IN LISTS QUINX_LAYER_ROOTS)
    list(APPEND patterns ${root}/*.cpp ${root}/*.h)
  endforeach()
  file(GLOB_RECURSE present CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  get_property(listed GLOBAL PROPERTY QUINX_LISTED_SOURCES)
  quinx_unlisted(missing PRESENT ${present} LISTED ${listed})
  if(missing)
    list(TRANSFORM missing PREPEND "  file ")
    list(TRANSFORM missing APPEND " is in no library list")
    string(JOIN "\n" text ${missing})
    message(FATAL_ERROR "${text}\nAdd each to the sorted list of its folder in its layer's CMakeLists.txt "
                        "(players/ui/X.cpp: players/CMakeLists.txt, the list of players/ui).")
  endif()
endfunction()

# The files of PRESENT that are not in LISTED, sorted.
function(quinx_unlisted out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PRESENT;LISTED")
  set(missing ${arg_PRESENT})
  if(arg_LISTED)
    list(REMOVE_ITEM missing ${arg_LISTED})
  endif()
  list(SORT missing)
  set(${out} ${missing} PARENT_SCOPE)
endfunction()
