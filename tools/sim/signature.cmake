# The pinned signature lines: a tarko-sim command and the summary line it prints. Run as a script
# with -DSIM=PROGRAM -DINDEX=N, it runs line N's command and fails unless it prints that line;
# included, it only gives the list.
set(lines
  "--games 1000 --players 4 --seed 1|games 1000 players 4 seed 1 wins 276 232 233 259 rolls 398455 captures 37779"
  "--games 1000 --players 4 --seed 1 --skill strong,easy,classic,strong|games 1000 players 4 seed 1 wins 353 51 259 337 rolls 372480 captures 33719"
  "--games 1000 --players 2 --seed 1 --skill strong,easy,classic,easy|games 1000 players 2 seed 1 wins 626 0 374 0 rolls 144576 captures 5136"
  "--games 1000 --players 3 --seed 7 --skill easy,strong,classic,classic|games 1000 players 3 seed 7 wins 106 467 427 0 rolls 252906 captures 16637"
  "--games 1000 --players 4 --seed 1 --skill expert,easy,classic,strong|games 1000 players 4 seed 1 wins 484 33 227 256 rolls 357510 captures 31476")
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
foreach(line IN LISTS lines)
  list(FIND lines "${line}" index)
  if(NOT index EQUAL INDEX)
    continue()
  endif()
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 arguments)
  list(GET parts 1 expected)
  separate_arguments(argv UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${SIM} ${argv} OUTPUT_VARIABLE out RESULT_VARIABLE status)
  string(REGEX MATCH "^[^\n]*" first "${out}")
  if(NOT status EQUAL 0 OR NOT first STREQUAL expected)
    message(FATAL_ERROR "tarko-sim ${arguments}\n  printed  ${first}\n  expected ${expected}")
  endif()
  message("${first}")
  return()
endforeach()
message(FATAL_ERROR "no signature line ${INDEX}")
