# The game's translations. Every text a person sees or hears goes through Qt's translation system,
# its French text being the source; translations/quinx_<lang>.ts holds one language's texts.
# Debian's qt6-l10n-tools gives lupdate and lrelease (its CMake package, Qt6LinguistTools, comes only
# with the whole of qt6-tools-dev), so the two steps of qt_add_translations are written here:
# - at build time lrelease compiles each .ts into a .qm, embedded as ":/i18n/<name>.qm" in the
#   target given (quinx_platform_qt, which loads it);
# - `cmake --build build --target update_translations` runs lupdate over the program's folders and
#   brings the .ts files up to date (new texts come in unfinished); the test `translations_complete`
#   runs the same lupdate on a copy and fails on any text without a finished translation.
find_program(QUINX_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(QUINX_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
if(NOT QUINX_LUPDATE OR NOT QUINX_LRELEASE)
  message(FATAL_ERROR "lupdate and lrelease are needed for the translations: install qt6-l10n-tools (tools/deps.sh)")
endif()

# The folders whose texts are translated (the program's layers; not the tests).
set(QUINX_TRANSLATED_FOLDERS platform data engine players stats tournament advisor history shell)
# lupdate's options, shared by update_translations and the test: no line numbers (a moved line
# changes nothing in the .ts), no entry kept for a text that is gone.
set(QUINX_LUPDATE_OPTIONS -locations none -no-obsolete -silent)

function(quinx_add_translations target)
  set(qms)
  set(tss)
  foreach(ts ${ARGN})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${PROJECT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/i18n
      COMMAND ${QUINX_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the translation ${name}.qm")
    set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
    list(APPEND qms ${qm})
    list(APPEND tss ${ts})
  endforeach()
  # Stored as they are: the translator reads a language's texts in place, with no decompressed
  # copy on the heap and no decompressor loaded at the start.
  qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${PROJECT_BINARY_DIR}/i18n OPTIONS -no-compress
                   FILES ${qms})
  set(folders)
  foreach(f ${QUINX_TRANSLATED_FOLDERS})
    list(APPEND folders ${PROJECT_SOURCE_DIR}/${f})
  endforeach()
  add_custom_target(update_translations
    COMMAND ${QUINX_LUPDATE} ${QUINX_LUPDATE_OPTIONS} ${folders} -ts ${tss}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Bringing the translations up to date with the program's texts"
    VERBATIM)
endfunction()
