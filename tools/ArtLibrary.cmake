# add_art_library(<target> <program>)
# Called from an art folder that holds manifest.txt. Runs artc over the folder at build time,
# writing ${CMAKE_BINARY_DIR}/art/<program>/<name> for every manifest line, and makes <target> a
# static library that carries those files as the Qt resources :/<program>/<name>. Linking the
# target is all a program needs: Qt puts the resources in an object library that travels with it,
# so no Q_INIT_RESOURCE call is needed.
function(add_art_library target program)
  set(manifest ${CMAKE_CURRENT_SOURCE_DIR}/manifest.txt)
  set(outputDir ${CMAKE_BINARY_DIR}/art/${program})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})

  file(STRINGS ${manifest} lines)
  set(outputs)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCH "^[ \t]*([^ \t]+)" name "${line}")
    if(name)
      list(APPEND outputs ${outputDir}/${CMAKE_MATCH_1})
    endif()
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.xpm)
  add_custom_command(
    OUTPUT ${outputs} ${outputDir}/placeholders.txt
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:artc> compile ${manifest} ${CMAKE_CURRENT_SOURCE_DIR} ${program} ${outputDir}
    DEPENDS artc ${manifest} ${sources}
    COMMENT "Compiling the ${program} art"
    VERBATIM)
  add_custom_target(${target}_files DEPENDS ${outputs})

  add_library(${target} STATIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ArtLibrary.cpp)
  qt_add_resources(${target} ${target}_resources
    PREFIX /${program}
    BASE ${outputDir}
    FILES ${outputs}
    OUTPUT_TARGETS resourceTargets)
  # Every target that reads the files waits for the one that writes them, so that generators
  # which copy the rule into each target never run artc twice at once.
  foreach(reader IN ITEMS ${target} ${resourceTargets})
    add_dependencies(${reader} ${target}_files)
  endforeach()

  set_property(GLOBAL APPEND PROPERTY ART_SHEET_ARGS ${program} ${manifest} ${outputDir})
  set_property(GLOBAL APPEND PROPERTY ART_SHEET_DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY ART_SHEET_TARGETS ${target}_files)
endfunction()

# The contact sheet shows both programs' art, so it is made once every art folder is known: at
# the end of the top-level directory.
function(add_art_contact_sheet)
  get_property(args GLOBAL PROPERTY ART_SHEET_ARGS)
  get_property(depends GLOBAL PROPERTY ART_SHEET_DEPENDS)
  get_property(targets GLOBAL PROPERTY ART_SHEET_TARGETS)
  if(NOT args)
    return()
  endif()
  set(sheet ${CMAKE_BINARY_DIR}/art/contact-sheet.png)
  add_custom_command(
    OUTPUT ${sheet}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:artc> sheet ${sheet} ${args}
    DEPENDS artc ${depends}
    COMMENT "Drawing the art contact sheet"
    VERBATIM)
  add_custom_target(artsheet ALL DEPENDS ${sheet})
  add_dependencies(artsheet ${targets})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_art_contact_sheet)
