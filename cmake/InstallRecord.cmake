# The note an installation leaves in the build tree for its uninstallation (cmake/Uninstall.cmake):
# one file per destination ($DESTDIR followed by the prefix) in build/installed/, whose lines are
#
#   destination PATH    where the installation went
#   prefix PATH         its prefix
#   destdir PATH        the $DESTDIR it was made with (empty for none)
#   folder PATH         a folder the installation made (it did not exist before)
#   file PATH           a file or link it installed
#   registry PATH       the machine-wide registry it wrote
#
# Installing again into the same destination adds to the note, so nothing installed earlier is
# forgotten. The notes are kept apart by destination, so a staged installation (DESTDIR) never
# replaces the note of a real one.

cmake_policy(VERSION 3.25)

# Where a path of the installation is put: $DESTDIR before it, made absolute.
function(qby_install_staged out path)
  cmake_path(SET staged NORMALIZE "$ENV{DESTDIR}${path}")
  get_filename_component(staged "${staged}" ABSOLUTE)
  set(${out} "${staged}" PARENT_SCOPE)
endfunction()

# The destination of an installation under `prefix`.
function(qby_install_destination out prefix)
  qby_install_staged(destination "${prefix}")
  set(${out} "${destination}" PARENT_SCOPE)
endfunction()

function(qby_install_record_path out records destination)
  string(MD5 key "${destination}")
  set(${out} "${records}/${key}.txt" PARENT_SCOPE)
endfunction()

# Reads a note into the lists QBY_RECORD_FOLDERS, QBY_RECORD_FILES and QBY_RECORD_REGISTRIES and
# QBY_RECORD_DESTINATION, QBY_RECORD_PREFIX and QBY_RECORD_DESTDIR.
function(qby_install_record_read record)
  set(destination "")
  set(prefix "")
  set(destdir "")
  set(folders)
  set(files)
  set(registries)
  if(EXISTS "${record}")
    file(STRINGS "${record}" lines)
    foreach(line IN LISTS lines)
      string(FIND "${line}" " " space)
      if(space LESS 1)
        continue()
      endif()
      string(SUBSTRING "${line}" 0 ${space} tag)
      math(EXPR start "${space} + 1")
      string(SUBSTRING "${line}" ${start} -1 path)
      if(tag STREQUAL "destination")
        set(destination "${path}")
      elseif(tag STREQUAL "prefix")
        set(prefix "${path}")
      elseif(tag STREQUAL "destdir")
        set(destdir "${path}")
      elseif(tag STREQUAL "folder")
        list(APPEND folders "${path}")
      elseif(tag STREQUAL "file")
        list(APPEND files "${path}")
      elseif(tag STREQUAL "registry")
        list(APPEND registries "${path}")
      endif()
    endforeach()
  endif()
  set(QBY_RECORD_DESTINATION "${destination}" PARENT_SCOPE)
  set(QBY_RECORD_PREFIX "${prefix}" PARENT_SCOPE)
  set(QBY_RECORD_DESTDIR "${destdir}" PARENT_SCOPE)
  set(QBY_RECORD_FOLDERS "${folders}" PARENT_SCOPE)
  set(QBY_RECORD_FILES "${files}" PARENT_SCOPE)
  set(QBY_RECORD_REGISTRIES "${registries}" PARENT_SCOPE)
endfunction()

# Run first when installing: notes which of the folders the rules install into (relative to the
# prefix), and of their parents, do not exist yet.
function(qby_install_record_begin records relative_folders)
  qby_install_destination(destination "${CMAKE_INSTALL_PREFIX}")
  qby_install_record_path(record "${records}" "${destination}")
  qby_install_record_read("${record}")
  set(made ${QBY_RECORD_FOLDERS})
  foreach(folder IN LISTS relative_folders)
    set(path "${destination}/${folder}")
    while(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
      list(APPEND made "${path}")
      get_filename_component(parent "${path}" DIRECTORY)
      if(parent STREQUAL path OR parent STREQUAL "")
        break()
      endif()
      set(path "${parent}")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES made)
  set(QBY_RECORD "${record}" PARENT_SCOPE)
  set(QBY_RECORD_DESTINATION "${destination}" PARENT_SCOPE)
  set(QBY_RECORD_FOLDERS "${made}" PARENT_SCOPE)
  set(QBY_RECORD_FILES "${QBY_RECORD_FILES}" PARENT_SCOPE)
  set(QBY_RECORD_REGISTRIES "${QBY_RECORD_REGISTRIES}" PARENT_SCOPE)
endfunction()

function(qby_install_record_registry registry)
  list(APPEND QBY_RECORD_REGISTRIES "${registry}")
  list(REMOVE_DUPLICATES QBY_RECORD_REGISTRIES)
  set(QBY_RECORD_REGISTRIES "${QBY_RECORD_REGISTRIES}" PARENT_SCOPE)
endfunction()

# Run last when installing: writes the note with every file installed so far (the installation
# lists them without $DESTDIR).
function(qby_install_record_end)
  set(files ${QBY_RECORD_FILES})
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    qby_install_staged(file "${file}")
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(text "destination ${QBY_RECORD_DESTINATION}\nprefix ${CMAKE_INSTALL_PREFIX}\ndestdir $ENV{DESTDIR}\n")
  foreach(folder IN LISTS QBY_RECORD_FOLDERS)
    string(APPEND text "folder ${folder}\n")
  endforeach()
  foreach(file IN LISTS files)
    string(APPEND text "file ${file}\n")
  endforeach()
  foreach(registry IN LISTS QBY_RECORD_REGISTRIES)
    string(APPEND text "registry ${registry}\n")
  endforeach()
  file(WRITE "${QBY_RECORD}" "${text}")
endfunction()
