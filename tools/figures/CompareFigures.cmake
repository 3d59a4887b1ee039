# Runs the figure generator into a scratch folder and compares its files byte for byte with the
# committed figures/ folder: every generated file must be committed unchanged, and no figure may
# be committed that the generator no longer draws.
#   cmake -DGENERATOR=... -DCOMMITTED=... -DSCRATCH=... -P CompareFigures.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the figure generator failed (${rc})")
endif()

file(GLOB_RECURSE generated RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB_RECURSE committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.svg" "${COMMITTED}/figures.qrc")
list(SORT generated)
list(SORT committed)

set(problems "")
foreach(f IN LISTS generated)
  if(NOT EXISTS "${COMMITTED}/${f}")
    string(APPEND problems "  not committed: ${f}\n")
  else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/${f}" "${COMMITTED}/${f}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      string(APPEND problems "  differs: ${f}\n")
    endif()
  endif()
endforeach()
foreach(f IN LISTS committed)
  if(NOT EXISTS "${SCRATCH}/${f}")
    string(APPEND problems "  committed but no longer drawn: ${f}\n")
  endif()
endforeach()

list(LENGTH generated count)
if(problems)
  message(FATAL_ERROR "The committed figures are not what the generator draws now:\n${problems}"
                      "Redraw them with: cmake --build build --target figures-update")
endif()
message(STATUS "${count} figure files match the generator")
