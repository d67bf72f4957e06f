# kelvane_install_desktop_entry(TEMPLATE NAME PROGRAM)
#   Installs TEMPLATE as share/applications/NAME.desktop with @PROGRAM@ replaced by PROGRAM
#   (a path below the prefix), which is only known at install time.
function(kelvane_install_desktop_entry template name program)
  install(CODE "
    file(READ \"${template}\" entry)
    string(REPLACE \"@PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/${program}\" entry \"\${entry}\")
    set(entry_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${name}.desktop\")
    message(STATUS \"Installing: \${entry_file}\")
    file(WRITE \"\${entry_file}\" \"\${entry}\")
  ")
endfunction()
