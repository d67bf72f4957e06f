# Makes the saver's Resources folder a relative link to Kelvane's own, so that the pictures
# exist once in the bundle and in every installation of it. A folder of copies that an
# earlier build left there gives way to the link.
# Expects LINK (the saver's Resources folder) and TARGET (the link's text).
cmake_minimum_required(VERSION 3.25)
if(IS_SYMLINK "${LINK}")
  file(READ_SYMLINK "${LINK}" current)
  if(current STREQUAL TARGET)
    return()
  endif()
endif()
file(REMOVE_RECURSE "${LINK}")
file(CREATE_LINK "${TARGET}" "${LINK}" SYMBOLIC)
