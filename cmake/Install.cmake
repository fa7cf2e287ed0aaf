# Installation: `cmake --install build [--prefix P]` gives
#
#   P/bin/quillby                    launcher: names the machine-wide registry, starts the program
#   P/lib/quillby/quillby            the program, with its libraries and the registration tool
#   P/lib/quillby/libqbyplatform.so  (the program's folder, App.Path)
#   P/lib/quillby/libqbysoundsdl.so  the sound backend, loaded from beside libqbyplatform.so
#   P/lib/quillby/liblangtext.so, libsizeguard.so, regsvr
#   P/lib/quillby/Animations         a link to P/share/quillby/Animations: the program finds the
#                                    write-along animations beside itself
#   P/share/quillby/Animations/      the write-along animations
#   P/share/quillby/registry.reg     the machine-wide registry: the class libraries are
#                                    registered in it when they are installed
#   P/share/applications/quillby.desktop, P/share/metainfo/org.example.quillby.metainfo.xml
#   P/share/icons/hicolor/{16x16,...,512x512,scalable}/apps/quillby.{png,svg}
#   P/share/man/man1/quillby.1, P/share/doc/quillby/{README.md,LICENSE,CREDITS}
#
# `cmake --build build --target uninstall` removes it again (cmake/Uninstall.cmake).
include(GNUInstallDirs)

set(QBY_INSTALL_PROGRAM_DIR lib/quillby)
set(QBY_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quillby)
set(QBY_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillby)
set(QBY_INSTALL_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(QBY_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)

# The folders the rules below install into, so that the installation can note which of them
# (and of their parents) it made, and the uninstallation remove those it leaves empty.
set(QBY_INSTALL_FOLDERS)
macro(qby_install_folder)
  list(APPEND QBY_INSTALL_FOLDERS ${ARGN})
endmacro()
install(CODE "
  include(\"${CMAKE_SOURCE_DIR}/cmake/InstallRecord.cmake\")
  include(\"${CMAKE_BINARY_DIR}/install/folders.cmake\")
  qby_install_record_begin(\"${CMAKE_BINARY_DIR}/installed\" \"\${QBY_INSTALL_FOLDERS}\")
")

# Everything in one folder finds its neighbours there.
set_target_properties(quillby regsvr PROPERTIES INSTALL_RPATH "$ORIGIN")
set(QBY_INSTALLED_LIBRARIES langtext)
if(TARGET sizeguard)
  list(APPEND QBY_INSTALLED_LIBRARIES sizeguard)
endif()
install(TARGETS quillby regsvr qbyplatform qbysoundsdl ${QBY_INSTALLED_LIBRARIES}
        RUNTIME DESTINATION ${QBY_INSTALL_PROGRAM_DIR}
        LIBRARY DESTINATION ${QBY_INSTALL_PROGRAM_DIR})
qby_install_folder(${QBY_INSTALL_PROGRAM_DIR})

# The animations are the same on every architecture: they go under share/, and a relative link
# beside the program leads there, wherever the tree is put.
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/Animations)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/Animations DESTINATION ${QBY_INSTALL_DATA_DIR})
  file(RELATIVE_PATH animations_link /prefix/${QBY_INSTALL_PROGRAM_DIR}
       /prefix/${QBY_INSTALL_DATA_DIR}/Animations)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install/link)
  file(CREATE_LINK ${animations_link} ${CMAKE_BINARY_DIR}/install/link/Animations SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/install/link/Animations DESTINATION ${QBY_INSTALL_PROGRAM_DIR})
  qby_install_folder(${QBY_INSTALL_DATA_DIR}/Animations)
endif()

# The launcher. The program finds the machine-wide registry in the share folder beside its own
# prefix (where the libraries were registered at installation), wherever the tree was put.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/install/quillby CONTENT [[#!/bin/sh
# Starts Quillby from its installed folder.
launcher=$(readlink -f "$0")
prefix=$(dirname "$(dirname "$launcher")")
: "${QUILLBY_MACHINE_REGISTRY:=$prefix/share/quillby/registry.reg}"
export QUILLBY_MACHINE_REGISTRY
exec "$prefix/lib/quillby/quillby" "$@"
]] @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/quillby DESTINATION ${CMAKE_INSTALL_BINDIR})
qby_install_folder(${CMAKE_INSTALL_BINDIR})

# What the desktop shows: the entry, the software centre's description, the icon at every size
# of the icon theme and drawn as vectors.
install(FILES ${QBY_DESKTOP_SOURCE}/quillby.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QBY_DESKTOP_SOURCE}/org.example.quillby.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
qby_install_folder(${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo)
file(GLOB icon_sizes RELATIVE ${QBY_DESKTOP_SOURCE}/icons ${QBY_DESKTOP_SOURCE}/icons/*)
foreach(size ${icon_sizes})
  file(GLOB icon ${QBY_DESKTOP_SOURCE}/icons/${size}/quillby.*)
  install(FILES ${icon} DESTINATION ${QBY_INSTALL_ICON_DIR}/${size}/apps)
  qby_install_folder(${QBY_INSTALL_ICON_DIR}/${size}/apps)
endforeach()

# The manual page, with the paths of the prefix it is installed under.
install(CODE "
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${QBY_DESKTOP_SOURCE}/quillby.1.in\" \"${CMAKE_BINARY_DIR}/install/quillby.1\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/install/quillby.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
qby_install_folder(${CMAKE_INSTALL_MANDIR}/man1)

# The licence of the program, the credits (and licences) of its pictures and sounds.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/resources/CREDITS
        DESTINATION ${QBY_INSTALL_DOC_DIR})
qby_install_folder(${QBY_INSTALL_DOC_DIR})

# Registers the installed class libraries machine-wide. A staged installation (DESTDIR) would
# record the staging paths, so there the registration is left to the package's own install
# step, with the command printed here.
set(QBY_REGISTER_LIBRARIES "")
foreach(library ${QBY_INSTALLED_LIBRARIES})
  string(APPEND QBY_REGISTER_LIBRARIES " $<TARGET_FILE_NAME:${library}>")
endforeach()
install(CODE "
  set(libraries ${QBY_REGISTER_LIBRARIES})
  separate_arguments(libraries)
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(folder \"\${prefix}/${QBY_INSTALL_PROGRAM_DIR}\")
  set(registry \"\${prefix}/${QBY_INSTALL_DATA_DIR}/registry.reg\")
  if(NOT \"\$ENV{DESTDIR}\" STREQUAL \"\")
    foreach(library \${libraries})
      message(STATUS \"Staged installation: register after unpacking with \"
                     \"QUILLBY_REGISTER_MACHINE=1 QUILLBY_MACHINE_REGISTRY=\${registry} \${folder}/regsvr \${folder}/\${library}\")
    endforeach()
  else()
    file(MAKE_DIRECTORY \"\${prefix}/${QBY_INSTALL_DATA_DIR}\")
    foreach(library \${libraries})
      execute_process(COMMAND \${CMAKE_COMMAND} -E env QUILLBY_REGISTER_MACHINE=1
                              \"QUILLBY_MACHINE_REGISTRY=\${registry}\" \"\${folder}/regsvr\" \"\${folder}/\${library}\"
                      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR \"Registering \${library} failed: \${output}\")
      endif()
      message(STATUS \"Registered \${library} in \${registry}\")
    endforeach()
    qby_install_record_registry(\"\${registry}\")
  endif()
")

# Notes what this installation holds, for the uninstallation, in a folder made now, so that it
# stays the build tree owner's when root installs first.
install(CODE "qby_install_record_end()")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/installed)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/install/folders.cmake
     CONTENT "set(QBY_INSTALL_FOLDERS \"${QBY_INSTALL_FOLDERS}\")\n")

# Uninstallation: `cmake --build build --target uninstall` removes what was installed under
# CMAKE_INSTALL_PREFIX (and $DESTDIR); an installation made with `--prefix P` is removed with
# `cmake -D QUILLBY_PREFIX=P -P build/uninstall.cmake`.
set(QBY_BUILD_TREE_LIBRARIES "")
foreach(library ${QBY_INSTALLED_LIBRARIES})
  list(APPEND QBY_BUILD_TREE_LIBRARIES "$<TARGET_FILE:${library}>")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/uninstall.cmake CONTENT "\
# Removes an installation made from this build tree: cmake [-D QUILLBY_PREFIX=P] -P uninstall.cmake
if(NOT DEFINED QUILLBY_PREFIX)
  set(QUILLBY_PREFIX \"${CMAKE_INSTALL_PREFIX}\")
endif()
set(QBY_RECORDS \"${CMAKE_BINARY_DIR}/installed\")
set(QBY_UNINSTALL_SCRIPT \"${CMAKE_BINARY_DIR}/uninstall.cmake\")
set(QBY_REGSVR \"$<TARGET_FILE:regsvr>\")
set(QBY_BUILD_TREE_LIBRARIES \"${QBY_BUILD_TREE_LIBRARIES}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake\")
")
add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake
                  COMMENT "Removing the installation made from this build tree"
                  VERBATIM)
