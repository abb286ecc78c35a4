# Runs before project(): picks Clang 19 unless a compiler was chosen.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(LUMETA_CLANG clang++-19)
  if(LUMETA_CLANG)
    set(CMAKE_CXX_COMPILER ${LUMETA_CLANG})
  endif()
endif()
