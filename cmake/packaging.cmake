# Solvarium installed as a Unix program, and its Debian package.
#
#   cmake --install <build folder> [--prefix <dir>]
#   scripts/build-package.sh           (cpack -G DEB in build-package/)
#
#   bin/solvarium
#   lib/solvarium/<companion>          the program's own helpers, not commands
#   share/man/man1/solvarium.1.gz
#   share/doc/solvarium/README.md, copyright, changelog.gz
#   share/bash-completion/completions/solvarium
#   share/lintian/overrides/solvarium  why lintian's spelling notes are meant

set(SOLVARIUM_MAINTAINER "Solvarium developers <solvarium@example.org>"
    CACHE STRING "The package's maintainer, name and address")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page and the changelog carry the version; Debian wants both
# compressed, without a name or time inside (-n), so that every build of the
# package is the same.
set(doc_built ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/doc/solvarium.1 ${doc_built}/solvarium.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/doc/changelog.in ${doc_built}/changelog @ONLY)
foreach(page solvarium.1 changelog)
  add_custom_command(OUTPUT ${doc_built}/${page}.gz
                     COMMAND gzip -9nkf ${doc_built}/${page}
                     DEPENDS ${doc_built}/${page} VERBATIM)
endforeach()
add_custom_target(solvarium_docs ALL DEPENDS ${doc_built}/solvarium.1.gz ${doc_built}/changelog.gz)

install(TARGETS solvarium RUNTIME DESTINATION bin)
install(FILES ${doc_built}/solvarium.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/doc/copyright ${doc_built}/changelog.gz
        DESTINATION share/doc/solvarium)
install(FILES ${CMAKE_SOURCE_DIR}/doc/lintian-overrides DESTINATION share/lintian/overrides RENAME solvarium)
# The commands, IDs and quantity names complete in bash.
install(FILES ${CMAKE_SOURCE_DIR}/doc/solvarium.bash-completion
        DESTINATION share/bash-completion/completions RENAME solvarium)

# Every target that install puts in place, built by scripts/build-package.sh
# without the tests.
add_custom_target(solvarium_installed)
add_dependencies(solvarium_installed solvarium solvarium_docs)

# The companions are the executables built from sources under src/companions/
# alone (a test that borrows one of their files is none), wherever the
# project declares them. They are gathered once the whole project has been
# read, so a companion added later needs no line here.
function(solvarium_targets_in directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    solvarium_targets_in(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(solvarium_is_companion target result)
  set(${result} FALSE PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    return()
  endif()
  get_target_property(declared_in ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(own_sources FALSE)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()  # generated: says nothing about where the program lives
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${declared_in} NORMALIZE)
    cmake_path(IS_PREFIX SOLVARIUM_COMPANION_SOURCES ${source} NORMALIZE under)
    if(NOT under)
      return()
    endif()
    set(own_sources TRUE)
  endforeach()
  set(${result} ${own_sources} PARENT_SCOPE)
endfunction()

function(solvarium_install_companions)
  set(SOLVARIUM_COMPANION_SOURCES ${CMAKE_SOURCE_DIR}/src/companions)
  solvarium_targets_in(${CMAKE_SOURCE_DIR} targets)
  set(companions)
  foreach(target IN LISTS targets)
    solvarium_is_companion(${target} companion)
    if(companion)
      list(APPEND companions ${target})
    endif()
  endforeach()
  set(names "")
  foreach(companion IN LISTS companions)
    string(APPEND names "$<TARGET_FILE_NAME:${companion}>\n")
  endforeach()
  # The package check reads which companions the package must hold.
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/companions.txt CONTENT "${names}")
  if(companions)
    install(TARGETS ${companions} RUNTIME DESTINATION ${SOLVARIUM_COMPANION_DIR})
    add_dependencies(solvarium_installed ${companions})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL solvarium_install_companions)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvarium)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SOLVARIUM_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "formula solver and physics tutorial for the terminal")
# Lines of at most 80 characters, as apt show prints them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Solvarium walks students, scientists and engineers through a tree of"
       "menus by topic: mechanics, gases, relativity, optics, electricity, quantum"
       "physics, control systems and mathematics. Pick a formula and the variable"
       "to solve for, type the other values with their units, and read the"
       "results; most solvers explain their physics on F1."
       ""
       "Nine registers carry results from one solver into another; an RPN"
       "calculator and a unit-conversion utility read and fill them. Solvarium"
       "runs in an 80x25 text screen in any terminal, driven by the keys and the"
       "mouse, and comes with its companion programs.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The title screen draws its fonts from this package when no font files are at hand.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hershey-fonts-data)
include(CPack)
