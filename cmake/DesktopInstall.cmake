# Helpers for installing the programs as desktop software.

# Each program's application id (reverse-domain, under our .example domains) names its menu
# entry, metadata and icons, and is its window class and Wayland app id.
set(QUIBBLON_APP_ID example.quibblon.Quibblon)
set(QUIBBLON_VERSION 1.4.3)
set(BONKADOO_APP_ID example.bonkadoo.Bonkadoo)
set(BONKADOO_VERSION 1.0)

# Installed directories are world-readable whatever the umask, as packages need them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Games go to their own folder, as Debian keeps them (/usr/games, /usr/local/games: both on a
# desktop user's PATH), beside bin rather than in it.
set(INSTALL_GAMESDIR games CACHE STRING "Where the programs are installed, relative to the prefix")
cmake_path(ABSOLUTE_PATH INSTALL_GAMESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE INSTALL_FULL_GAMESDIR)

# The one package holding both programs; its documentation folder is named after it.
set(PACKAGE_NAME quibblon-bonkadoo)
set(PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE_NAME})

# add_gzip_file(<target> <source> <destination-folder>)
# Compresses <source> at build time as Debian wants it (best compression, no name or time stamp,
# so the same source gives the same bytes) and installs <name>.gz into <destination-folder>.
function(add_gzip_file target source destination)
  get_filename_component(name ${source} NAME)
  get_filename_component(source ${source} ABSOLUTE)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzip/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzip
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# add_desktop_files(<app-id> <desktop.in> <metainfo.xml.in>)
# The menu entry and the AppStream metadata, named after the application id, with @VARIABLES@
# filled in from the calling folder.
function(add_desktop_files appId desktopTemplate metainfoTemplate)
  set(desktop ${CMAKE_CURRENT_BINARY_DIR}/${appId}.desktop)
  set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${appId}.metainfo.xml)
  configure_file(${desktopTemplate} ${desktop} @ONLY)
  configure_file(${metainfoTemplate} ${metainfo} @ONLY)
  install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

# add_windows_resources(<program> <script.rc> <art-program> <icon-file>)
# The program's version and icon resources. The icon file from the art compiler is split into
# icon group 1 and its one image, icon 30001, which the script names; when building for Windows
# the script is compiled into the program.
function(add_windows_resources program script artProgram iconFile)
  add_windows_icon_resource(${program}_icon_resource ${artProgram} ${iconFile} 30001)
  if(WIN32)
    get_filename_component(stem ${iconFile} NAME_WE)
    set(folder ${CMAKE_BINARY_DIR}/art/${artProgram}/windows)
    target_sources(${program} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES
      INCLUDE_DIRECTORIES ${folder}
      OBJECT_DEPENDS "${folder}/${stem}.icongroup;${folder}/${stem}.iconimage")
    add_dependencies(${program} ${program}_icon_resource)
  endif()
endfunction()
