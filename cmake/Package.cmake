# A Debian package of the install rules: cpack -G DEB in a build folder
# writes taylor_<version>_<arch>.deb. Configure that folder with
# -DTAYLOR_STATIC=OFF, as Debian links its programs dynamically (lintian
# calls a static one an error); CPack strips the programs.
# The Maintainer field: whoever builds the package, named as Debian's own
# tools (dch, debmake) take it from DEBFULLNAME and DEBEMAIL, unless
# -DTAYLOR_PACKAGE_MAINTAINER="Name <address>" says otherwise. Without them
# the field names the project's developers.
if(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<.+@.+>")
    set(taylor_default_maintainer "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME} AND "$ENV{DEBEMAIL}" MATCHES ".+@.+")
    set(taylor_default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    set(taylor_default_maintainer "taylor developers <developers@taylor.example>")
endif()
set(TAYLOR_PACKAGE_MAINTAINER "${taylor_default_maintainer}"
    CACHE STRING "The Maintainer field of the Debian package, as Name <address>")

# Debian wants a copyright file and a changelog (a native package's is
# changelog.gz) in every package's doc folder; they belong to the package
# only, not to a plain cmake --install.
string(TIMESTAMP taylor_package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(taylor_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/taylor)
configure_file(cmake/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
find_program(TAYLOR_GZIP gzip)
if(TAYLOR_GZIP)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
        COMMAND ${TAYLOR_GZIP} -9nkf changelog
        DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/debian
        COMMENT "Compressing the package's changelog")
    add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
    install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${taylor_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
endif()
install(FILES cmake/copyright DESTINATION ${taylor_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taylor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAYLOR_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truncated Taylor series of e^x beside the maths library's exp")
# Lines as Debian's extended description wants them, at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "The program taylor tabulates the Taylor series of e^x about 0, truncated"
    "after four steps and closed by a correction term, beside exp(x), over a"
    "fixed sweep from -1 to 1, with a trace in Polish and a results file. Its"
    "results are exact to the bit with every compiler."
    ""
    "taylor-explore opens the same evaluator to the command line: any range,"
    "step count and results file, the error against an exact reference split"
    "into truncation and rounding, the terms, the steps that a tolerance"
    "needs, and the single-precision runs. The plot commands taylor-plot-*"
    "draw its tables with gnuplot."
    ""
    "The package also holds the evaluator's static library, its header and"
    "its CMake package.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Every install rule, and the package's own documents beside them.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};taylor;ALL;/"
    "${CMAKE_BINARY_DIR};taylor-debian;debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link to, as dpkg-shlibdeps finds them in a
# dynamic build (so that a fixed libc reaches them with its package).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The plot commands draw with gnuplot; awk, which they check the tables
# with, is in every Debian system.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnuplot-nox | gnuplot")

include(CPack)
