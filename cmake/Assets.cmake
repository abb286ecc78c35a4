# Lays the game's files out under share/lumeta, beside bin/, where the programs look for them:
#
#   assets/cast/friends.svg      ->  cast/friends.svg
#   games/game18/art/room.svg    ->  game18/room.svg     (any module's art/ folder)
#
# They are links, so an edited picture shows at the next start without a build. The folders named
# sounds/ hold scores and recipes, which are rendered into the same tree.
set(LUMETA_SHARE_DIR ${PROJECT_BINARY_DIR}/share/lumeta)

function(lumeta_link_assets source_dir mount)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)
  list(REMOVE_ITEM entries "" sounds)
  file(MAKE_DIRECTORY ${LUMETA_SHARE_DIR}/${mount})
  foreach(entry ${entries})
    file(CREATE_LINK ${source_dir}/${entry} ${LUMETA_SHARE_DIR}/${mount}/${entry} SYMBOLIC)
  endforeach()
  if(NOT mount STREQUAL "tests")
    install(DIRECTORY ${source_dir}/ DESTINATION share/lumeta/${mount} PATTERN sounds EXCLUDE)
  endif()
endfunction()

lumeta_link_assets(${PROJECT_SOURCE_DIR}/assets .)
foreach(folder app gameplay services parents menu games devtools launcher)
  file(GLOB art_dirs CONFIGURE_DEPENDS ${folder}/art ${folder}/*/art)
  foreach(art_dir ${art_dirs})
    cmake_path(GET art_dir PARENT_PATH module_dir)
    cmake_path(GET module_dir FILENAME mount)
    lumeta_link_assets(${art_dir} ${mount})
  endforeach()
endforeach()
if(LUMETA_TESTS)
  lumeta_link_assets(${PROJECT_SOURCE_DIR}/tests/art tests)
endif()
