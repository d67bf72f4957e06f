# Run at install time (cmake --install ... --strip): strips the debug information from the
# programs inside an installed bundle, which install(DIRECTORY) copies as plain files.
# Expects BUNDLE (the installed bundle folder) and STRIP (the strip tool).
# Not into links: the saver's Resources link to Kelvane's, which hold no programs.
cmake_policy(PUSH)
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE bundle_files LIST_DIRECTORIES false "${BUNDLE}/*")
cmake_policy(POP)
foreach(file IN LISTS bundle_files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    message(STATUS "Stripping: ${file}")
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "could not strip ${file}")
    endif()
  endif()
endforeach()
