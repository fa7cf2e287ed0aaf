# Removes an installation made from this build tree, from the note it left (cmake/InstallRecord.cmake):
# every file and link it installed (blanks in names included), the machine-wide registry it wrote
# with the lock and the copies the registry keeps beside it, and the folders it made that are left
# empty. Run through build/uninstall.cmake, which sets
#
#   QUILLBY_PREFIX             the prefix of the installation ($DESTDIR is put before it)
#   QBY_RECORDS                the folder of the notes
#   QBY_UNINSTALL_SCRIPT       build/uninstall.cmake itself
#   QBY_REGSVR                 this build tree's regsvr
#   QBY_BUILD_TREE_LIBRARIES   this build tree's class libraries
#
# Then, if the user's own registration still names this build tree's libraries (./run registers
# them), it says how to remove that registration.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstallRecord.cmake)

# The user registries to look in: the running user's, and under sudo the invoking user's.
function(qby_user_registries out)
  set(found)
  if("$ENV{XDG_CONFIG_HOME}" MATCHES "^/")
    list(APPEND found "$ENV{XDG_CONFIG_HOME}/quillby/registry.reg")
  elseif(NOT "$ENV{HOME}" STREQUAL "")
    list(APPEND found "$ENV{HOME}/.config/quillby/registry.reg")
  endif()
  if(NOT "$ENV{SUDO_USER}" STREQUAL "")
    execute_process(COMMAND getent passwd "$ENV{SUDO_USER}" OUTPUT_VARIABLE entry
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE ":" ";" fields "${entry}")
    list(LENGTH fields count)
    if(count GREATER 5)
      list(GET fields 5 home)
      list(APPEND found "${home}/.config/quillby/registry.reg")
    endif()
  endif()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(qby_offer_unregistration)
  qby_user_registries(registries)
  foreach(registry IN LISTS registries)
    if(NOT EXISTS "${registry}")
      continue()
    endif()
    file(READ "${registry}" text)
    set(commands "")
    foreach(library IN LISTS QBY_BUILD_TREE_LIBRARIES)
      file(REAL_PATH "${library}" resolved)
      string(FIND "${text}" "\"${resolved}\"" at)
      if(at GREATER -1)
        string(APPEND commands "    ${QBY_REGSVR} -u ${library}\n")
      endif()
    endforeach()
    if(NOT commands STREQUAL "")
      message(NOTICE "The user registration ${registry} names this build tree's libraries, so the "
                     "program started by that user loads them, while they exist, rather than the "
                     "installed ones. "
                     "To remove that registration, run as that user:\n${commands}")
    endif()
  endforeach()
endfunction()

qby_install_destination(destination "${QUILLBY_PREFIX}")
qby_install_record_path(record "${QBY_RECORDS}" "${destination}")
if(NOT EXISTS "${record}")
  message(NOTICE "Nothing installed from this build tree is recorded under ${destination}.")
  file(GLOB others "${QBY_RECORDS}/*.txt")
  foreach(other IN LISTS others)
    qby_install_record_read("${other}")
    set(command "cmake -D \"QUILLBY_PREFIX=${QBY_RECORD_PREFIX}\" -P ${QBY_UNINSTALL_SCRIPT}")
    if(NOT QBY_RECORD_DESTDIR STREQUAL "")
      set(command "DESTDIR=\"${QBY_RECORD_DESTDIR}\" ${command}")
    endif()
    message(NOTICE "Installed from this build tree under ${QBY_RECORD_DESTINATION}; remove it with\n"
                   "    ${command}")
  endforeach()
  qby_offer_unregistration()
  return()
endif()

qby_install_record_read("${record}")
set(removed 0)
foreach(file IN LISTS QBY_RECORD_FILES)
  if(IS_SYMLINK "${file}" OR (EXISTS "${file}" AND NOT IS_DIRECTORY "${file}"))
    file(REMOVE "${file}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
foreach(registry IN LISTS QBY_RECORD_REGISTRIES)
  file(GLOB companions "${registry}.lock" "${registry}.corrupt-*" "${registry}.tmp-*")
  foreach(file IN ITEMS "${registry}" LISTS companions)
    if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
      file(REMOVE "${file}")
      math(EXPR removed "${removed} + 1")
    endif()
  endforeach()
endforeach()

# Deepest first: a folder sorts after its parent.
set(folders ${QBY_RECORD_FOLDERS})
list(SORT folders)
list(REVERSE folders)
set(emptied 0)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
    if(entries STREQUAL "")
      file(REMOVE_RECURSE "${folder}")
      math(EXPR emptied "${emptied} + 1")
    else()
      message(NOTICE "Kept ${folder}: it holds files the installation did not put there.")
    endif()
  endif()
endforeach()
file(REMOVE "${record}")
message(NOTICE "Removed ${removed} files and ${emptied} folders from ${destination}.")
qby_offer_unregistration()
