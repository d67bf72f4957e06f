# Installing a program's launcher: its starter script in bin and its desktop entry.
#
# kelvane_install_launcher(STARTER script.in NAME starter ENTRY entry.desktop.in)
#   Installs the starter as bin/NAME and the desktop entry as
#   share/applications/<entry's name without .in>, its @LAUNCHER@ replaced by the starter's
#   path under the prefix chosen at install time.

function(kelvane_install_launcher)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STARTER;NAME;ENTRY" "")
  install(PROGRAMS ${arg_STARTER} DESTINATION bin RENAME ${arg_NAME})
  get_filename_component(entry_name ${arg_ENTRY} NAME)
  string(REGEX REPLACE "\\.in$" "" entry_name ${entry_name})
  install(CODE "
    file(READ \"${arg_ENTRY}\" entry)
    string(REPLACE \"@LAUNCHER@\" \"\${CMAKE_INSTALL_PREFIX}/bin/${arg_NAME}\" entry \"\${entry}\")
    set(entry_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${entry_name}\")
    message(STATUS \"Installing: \${entry_file}\")
    file(WRITE \"\${entry_file}\" \"\${entry}\")
  ")
endfunction()

# kelvane_add_launcher_icon(NAME icon-name SVG file.svg [AFTER target...])
#   AFTER names the targets that make the SVG in other folders. Puts the SVG into the build's icon theme (icons/hicolor/scalable/apps/NAME.svg), renders
#   it at the usual bitmap sizes beside it with kelvane_icon_raster, and installs the lot
#   under share/icons/hicolor.
set(kelvane_icon_theme ${PROJECT_BINARY_DIR}/icons/hicolor)
set(kelvane_icon_sizes 16 24 32 48 64 128 256)

function(kelvane_add_launcher_icon)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SVG" "AFTER")
  set(scalable ${kelvane_icon_theme}/scalable/apps/${arg_NAME}.svg)
  set(bitmaps)
  foreach(size IN LISTS kelvane_icon_sizes)
    list(APPEND bitmaps ${kelvane_icon_theme}/${size}x${size}/apps/${arg_NAME}.png)
  endforeach()
  add_custom_command(OUTPUT ${scalable} ${bitmaps}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kelvane_icon_theme}/scalable/apps
    COMMAND ${CMAKE_COMMAND} -E copy ${arg_SVG} ${scalable}
    COMMAND kelvane_icon_raster ${scalable} ${kelvane_icon_theme} ${arg_NAME} ${kelvane_icon_sizes}
    DEPENDS ${arg_SVG} kelvane_icon_raster
    COMMENT "Drawing the ${arg_NAME} icon"
    VERBATIM)
  add_custom_target(${arg_NAME}_icon ALL DEPENDS ${scalable} ${bitmaps})
  if(arg_AFTER)
    add_dependencies(${arg_NAME}_icon ${arg_AFTER})
  endif()
  install(FILES ${scalable} DESTINATION share/icons/hicolor/scalable/apps)
  foreach(size IN LISTS kelvane_icon_sizes)
    install(FILES ${kelvane_icon_theme}/${size}x${size}/apps/${arg_NAME}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
endfunction()
