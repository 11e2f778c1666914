# Checks that includes point downward only: model <- {compute, input} <-
# output <- cases <- ui <- app, tools; that compute and input, side by side on
# one floor, never include each other; and that the core (model, compute,
# input, output, cases) includes no Qt.
# Run as: cmake -DSOURCE_DIR=<project> -P include_layers.cmake
set(layers model compute input output cases ui app tools)
set(rank_model 0)
set(rank_compute 1)
set(rank_input 1)
set(rank_output 2)
set(rank_cases 3)
set(rank_ui 4)
set(rank_app 5)
set(rank_tools 5)

set(violations "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(DEFINED rank_${target} AND rank_${target} GREATER rank_${layer})
          list(APPEND violations "${name}: ${line}")
        elseif(DEFINED rank_${target} AND rank_${target} EQUAL rank_${layer}
               AND NOT target STREQUAL layer)
          list(APPEND violations "${name} (side by side): ${line}")
        endif()
      elseif(rank_${layer} LESS 4 AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|qcustomplot|cups/)")
        list(APPEND violations "${name} (core, no Qt): ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
