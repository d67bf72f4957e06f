# Installing a program's launcher and the files that name paths under the install prefix.
#
# kelvane_install_with_prefix(TEMPLATE file.in DESTINATION folder)
#   Installs the template as DESTINATION/<its name without .in>, with @PREFIX@ replaced by
#   the prefix chosen at install time (cmake --install --prefix, or CPack's).
#
# kelvane_install_launcher(STARTER script.in NAME starter ENTRY entry.desktop.in)
#   Installs the starter as bin/NAME and the desktop entry into share/applications.

function(kelvane_install_with_prefix)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TEMPLATE;DESTINATION" "")
  get_filename_component(name ${arg_TEMPLATE} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  # Written into the build at install time, when the prefix is known, then installed with
  # file(INSTALL) so that install_manifest.txt lists it like every other file.
  set(staged ${CMAKE_CURRENT_BINARY_DIR}/with-prefix/${name})
  install(CODE "
    file(READ \"${arg_TEMPLATE}\" text)
    string(REPLACE \"@PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" text \"\${text}\")
    file(WRITE \"${staged}\" \"\${text}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${arg_DESTINATION}\" TYPE FILE
      FILES \"${staged}\")
  ")
endfunction()

function(kelvane_install_launcher)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STARTER;NAME;ENTRY" "")
  install(PROGRAMS ${arg_STARTER} DESTINATION bin RENAME ${arg_NAME})
  kelvane_install_with_prefix(TEMPLATE ${arg_ENTRY} DESTINATION share/applications)
endfunction()

# kelvane_add_launcher_icon(NAME icon-name SVG file.svg [AFTER target...])
#   Puts the SVG into the build's icon theme (icons/hicolor/scalable/apps/NAME.svg), renders
#   it at the usual bitmap sizes beside it with kelvane_icon_raster, and installs the lot
#   under share/icons/hicolor. AFTER names the targets that make the SVG in other folders.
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
