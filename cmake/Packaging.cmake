# The Debian package of a kitchen workstation, built by scripts/package with
# CPack: the program and the demo database tool, the suite's schema files, a
# desktop entry and icon, the kiosk start (an XDG autostart entry and a systemd
# user unit), manual pages, and the README as documentation. The maintainer
# scripts give the connection profile to the platewatch group.

set(PW_PACKAGE_MAINTAINER "Platewatch support <support@platewatch.example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(pw_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(pw_package_build ${PROJECT_BINARY_DIR}/packaging)

# Installed as root-owned system files whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS platewatch platewatch-demodb RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/src/db/schema/sqlite.sql ${PROJECT_SOURCE_DIR}/src/db/schema/sqlserver.sql
        DESTINATION share/platewatch/schema)
install(FILES ${pw_packaging}/platewatch.desktop DESTINATION share/applications)
install(FILES ${pw_packaging}/platewatch.svg DESTINATION share/icons/hicolor/scalable/apps)
# Switched on per kitchen account (README), never for every account at once.
install(FILES ${pw_packaging}/platewatch-kiosk.desktop DESTINATION share/platewatch/autostart)
install(PROGRAMS ${pw_packaging}/platewatch-kiosk DESTINATION libexec/platewatch)
install(FILES ${pw_packaging}/platewatch.service DESTINATION lib/systemd/user)
install(FILES ${pw_packaging}/debian/copyright DESTINATION share/doc/platewatch)

# The changelog carries the stamped version; its date honours SOURCE_DATE_EPOCH.
string(TIMESTAMP PW_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${pw_packaging}/debian/changelog.in ${pw_package_build}/changelog @ONLY)

# Documentation and manual pages are installed compressed, as Debian expects;
# -n keeps names and times out of the files, so the package is reproducible.
find_program(PW_GZIP gzip REQUIRED)
set(pw_compressed)
foreach(pair
        "${PROJECT_SOURCE_DIR}/README.md|share/doc/platewatch|README.md.gz"
        "${pw_package_build}/changelog|share/doc/platewatch|changelog.gz"
        "${pw_packaging}/man/platewatch.1|share/man/man1|platewatch.1.gz"
        "${pw_packaging}/man/platewatch-demodb.1|share/man/man1|platewatch-demodb.1.gz")
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 source)
  list(GET parts 1 destination)
  list(GET parts 2 name)
  set(output ${pw_package_build}/${name})
  add_custom_command(OUTPUT ${output}
                     COMMAND ${PW_GZIP} -9 -n -c ${source} > ${output}
                     DEPENDS ${source}
                     VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  list(APPEND pw_compressed ${output})
endforeach()
add_custom_target(pw_package_files ALL DEPENDS ${pw_compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME platewatch)
set(CPACK_PACKAGE_VERSION ${PW_VERSION})
set(CPACK_PACKAGE_VENDOR Zenquil)
set(CPACK_PACKAGE_CONTACT ${PW_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kitchen order preparation screen of the Orvo point-of-sale suite")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${pw_packaging}/debian/description)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PW_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://platewatch.example.org)
# The libraries the programs link are found by dpkg-shlibdeps; the rest are
# loaded at run time: the Qt database drivers, the ODBC driver manager, the
# fonts the screens and labels are measured with, and adduser for the group.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser, fonts-liberation, libqt6sql6-odbc, libqt6sql6-sqlite, unixodbc")
# FreeTDS is needed for SQL Server only; a SQLite site runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS tdsodbc)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${pw_packaging}/debian/postinst ${pw_packaging}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
