# The Debian package: cpack -G DEB in a Release build (the package workflow preset).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jubilaire)
set(CPACK_PACKAGE_VENDOR "The Jubilaire developers")
set(CPACK_PACKAGE_CONTACT "The Jubilaire developers <jubilaire@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "holiday bulletins for dial-up bulletin boards")
set(CPACK_PACKAGE_DESCRIPTION [=[
JUBL, run from a bulletin board's nightly event, writes the day's
bulletin in three formats: plain ASCII, ANSI colour in code page 437
and RIPscrip graphics. It knows ten holidays, Canada Day, Easter and
Thanksgiving among them, five on fixed dates and five movable ones,
and on any other day writes bulletins that give the date.

JUBLCFG is the full-screen form that writes its settings file, and
jubl-preview writes or shows the bulletins of any date.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# zlib is loaded only when a zipped font is read, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS zlib1g)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
include(CPack)
