# add_art_library(<target> <program> [UNCOMPRESSED])
# Called from an art folder that holds manifest.txt. Runs artc over the folder at build time,
# writing ${CMAKE_BINARY_DIR}/art/<program>/<name> for every manifest line, and makes <target> a
# static library that carries those files as the Qt resources :/<program>/<name>. Linking the
# target is all a program needs: Qt puts the resources in an object library that travels with it,
# so no Q_INIT_RESOURCE call is needed. UNCOMPRESSED stores the files as they are, for small art
# that is read whole at every start, where unpacking costs the start-up more than the size saves.
function(add_art_library target program)
  cmake_parse_arguments(PARSE_ARGV 2 art "UNCOMPRESSED" "" "")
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
  # A Windows program carries its art as Win32 resources of its own resource script: only the
  # files are made there, and no Qt library (nor the contact sheet, a picture for Linux readers).
  if(WIN32)
    return()
  endif()

  add_library(${target} STATIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ArtLibrary.cpp)
  set(options)
  if(art_UNCOMPRESSED)
    set(options OPTIONS -no-compress)
  endif()
  qt_add_resources(${target} ${target}_resources
    PREFIX /${program}
    BASE ${outputDir}
    FILES ${outputs}
    ${options}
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

# add_hicolor_icons(<target> <program> <icon-name> <drawing.xpm>...)
# Draws the program icon at every size of the hicolor theme from its drawings (the 32 px program
# icon and smaller ones of its own), by whole-number steps without blur, into
# ${CMAKE_BINARY_DIR}/art/<program>/hicolor/<N>x<N>/apps/<icon-name>.png, and installs them.
function(add_hicolor_icons target program iconName)
  set(outputDir ${CMAKE_BINARY_DIR}/art/${program}/hicolor)
  set(drawings)
  foreach(drawing IN LISTS ARGN)
    get_filename_component(drawing ${drawing} ABSOLUTE)
    list(APPEND drawings ${drawing})
  endforeach()
  set(outputs)
  foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    list(APPEND outputs ${outputDir}/${size}x${size}/apps/${iconName}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:artc> hicolor ${outputDir} ${iconName} ${drawings}
    DEPENDS artc ${drawings}
    COMMENT "Drawing the ${program} icons for the hicolor theme"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs})
  install(DIRECTORY ${outputDir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endfunction()

# add_windows_icon_resource(<target> <program> <icon-file-name> <image-id>)
# Splits the generated <program> icon into the files a resource script names: the icon group
# <stem>.icongroup, whose one entry is image <image-id>, and that image, <stem>.iconimage, both in
# ${CMAKE_BINARY_DIR}/art/<program>/windows.
function(add_windows_icon_resource target program iconFile imageId)
  get_filename_component(stem ${iconFile} NAME_WE)
  set(icon ${CMAKE_BINARY_DIR}/art/${program}/${iconFile})
  set(outputDir ${CMAKE_BINARY_DIR}/art/${program}/windows)
  set(outputs ${outputDir}/${stem}.icongroup ${outputDir}/${stem}.iconimage)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outputDir}
    COMMAND $<TARGET_FILE:artc> icon-resource ${icon} ${imageId} ${outputs}
    DEPENDS artc ${icon}
    COMMENT "Splitting the ${program} icon for the Windows resources"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs})
  add_dependencies(${target} ${program}art_files)
endfunction()
