# cmake --install puts the programs under bin/, the evaluator's header and
# static library under include/ and lib/, and a CMake package, so that
#   find_package(taylor CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE taylor::evaluator)
# works in any other project.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(taylor_programs taylor)
if(TARGET taylor-explore)
    list(APPEND taylor_programs taylor-explore)
endif()
install(TARGETS ${taylor_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages (man/ builds them) and bash's completion of
# taylor-explore, where bash-completion looks for it by the command's name:
# they belong to a system with man and bash.
if(UNIX)
    add_subdirectory(man)
    install(FILES ${taylor_man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES completion/taylor-explore.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME taylor-explore)
endif()
# cpack -G DEB: a Debian package of these install rules (all of them,
# wherever they are in this file).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(cmake/Package.cmake)
endif()

install(TARGETS evaluator EXPORT taylorTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# Only the interface: the arithmetic headers stay the library's own.
install(FILES evaluator/Taylor.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/evaluator)

set(taylor_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/taylor)
install(EXPORT taylorTargets NAMESPACE taylor:: DESTINATION ${taylor_package_dir})
configure_package_config_file(cmake/taylorConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/taylorConfig.cmake
    INSTALL_DESTINATION ${taylor_package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/taylorConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/taylorConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/taylorConfigVersion.cmake
    DESTINATION ${taylor_package_dir})

# The plot commands, under names that say what they belong to, and what they
# share (plot-common.sh, the awk checks, the gnuplot drawings) in
# share/taylor, where each command looks for it: ../share/taylor from
# its own folder.
set(taylor_plot_commands sweep convergence curves anatomy needed compare)
foreach(name ${taylor_plot_commands})
    install(PROGRAMS plot/plot-${name}.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME taylor-plot-${name})
    list(APPEND taylor_plot_helpers plot/${name}.awk plot/${name}.gp)
endforeach()
install(FILES plot/plot-common.sh plot/tables.awk ${taylor_plot_helpers}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/taylor)
file(RELATIVE_PATH taylor_plot_lib ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/taylor)
if(NOT taylor_plot_lib STREQUAL "../share/taylor")
    message(WARNING "The plot commands look for their helpers in ../share/taylor beside "
        "${CMAKE_INSTALL_BINDIR}, not in ${taylor_plot_lib}")
endif()
