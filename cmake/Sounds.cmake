# Renders the scores and recipes of every sounds/ folder into share/lumeta/audio (docs/sounds.md):
#
#   assets/sounds/pop.sox            ->  the clip "sounds/pop"
#   games/game18/sounds/roof.abc     ->  the clip "game18/sounds/roof"

# Every program made in or below the directory waits for the sounds. The libraries do not, so
# that they compile meanwhile.
function(lumeta_programs_need_sounds directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  list(REMOVE_ITEM targets "" lumeta-sounds lumeta-server)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      add_dependencies(${target} sounds)
    endif()
  endforeach()
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    lumeta_programs_need_sounds(${child})
  endforeach()
endfunction()

function(lumeta_add_sounds)
  set(patterns assets/sounds)
  foreach(folder app gameplay services parents menu games devtools launcher)
    list(APPEND patterns ${folder}/sounds ${folder}/*/sounds)
  endforeach()
  file(GLOB sound_dirs CONFIGURE_DEPENDS ${patterns})

  foreach(dir ${sound_dirs})
    cmake_path(GET dir PARENT_PATH module_dir)
    cmake_path(GET module_dir FILENAME module)
    string(REGEX REPLACE "^assets/" "" mount ${module}/sounds)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
    list(FILTER files INCLUDE REGEX "\\.(abc|sox|say)$")
    foreach(file ${files})
      list(APPEND sources ${dir}/${file})
      string(APPEND listing "${mount}/${file}\t${dir}/${file}\n")
    endforeach()
  endforeach()

  set(list_file ${PROJECT_BINARY_DIR}/sounds.list)
  set(stamp ${PROJECT_BINARY_DIR}/sounds.stamp)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listing}" @ONLY)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND lumeta-sounds ${list_file} ${LUMETA_SHARE_DIR}/audio
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS lumeta-sounds ${list_file} ${sources}
    COMMENT "Rendering sounds"
    VERBATIM)
  add_custom_target(sounds ALL DEPENDS ${stamp})
  install(DIRECTORY ${LUMETA_SHARE_DIR}/audio DESTINATION share/lumeta)
  lumeta_programs_need_sounds(${PROJECT_SOURCE_DIR})
endfunction()

lumeta_add_sounds()
