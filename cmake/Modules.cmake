# Adds a top folder: its own CMakeLists.txt if it has one, else that of each sub-folder.
function(lumeta_add_folder folder)
  file(GLOB own CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
  file(GLOB below CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  if(own)
    set(below ${own})
  endif()
  foreach(list_file ${below})
    cmake_path(GET list_file PARENT_PATH directory)
    add_subdirectory(${directory})
  endforeach()
endfunction()

# lumeta_module([USES modules or libraries...] [PRIVATE libraries...] [EXCLUDE files...])
#
# Makes the current folder a static library named after its path: engine/scene is `engine_scene`.
# USES is what its headers need, PRIVATE what only its .cpp files do.
#
# The checkout's root is not on the include path. Each module shows its users a link to its own
# folder alone, so an include of a module that was not declared does not compile.
function(lumeta_module)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "USES;PRIVATE;EXCLUDE")
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${path})

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET path PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${path} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(REMOVE_ITEM sources "" ${arg_EXCLUDE})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${arg_USES})
  endif()
  set_property(GLOBAL APPEND PROPERTY LUMETA_MODULES ${name})
endfunction()
