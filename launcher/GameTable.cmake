# Writes game_table.cpp from the folders of games/, so that a new game edits no list:
#
#   games/game07/scene.cpp     defines Game07::BuildScene, the scene "Game_7"
#   games/template/scene.cpp   defines GameX::BuildScene, the scene "Game_X"
file(GLOB scene_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/games
     ${PROJECT_SOURCE_DIR}/games/game[0-9][0-9]/scene.cpp
     ${PROJECT_SOURCE_DIR}/games/template/scene.cpp)

foreach(scene_file ${scene_files})
  if(scene_file MATCHES "^game(0?([0-9]+))/")
    set(space Game${CMAKE_MATCH_1})
    set(scene Game_${CMAKE_MATCH_2})
  else()
    set(space GameX)
    set(scene Game_X)
  endif()
  string(APPEND GAME_DECLARATIONS "namespace ${space} { void BuildScene(Scene& scene); }\n")
  string(APPEND GAME_ENTRIES "      {\"${scene}\", ${space}::BuildScene},\n")
endforeach()

configure_file(game_table.cpp.in game_table.cpp @ONLY)
