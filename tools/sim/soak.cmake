# Runs tarko-sim over GAMES games and fails unless every game was won.
execute_process(COMMAND ${SIM} --games ${GAMES} --players 4 --seed 7
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarko-sim ended with ${status}")
endif()
if(NOT out MATCHES "wins ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)")
  message(FATAL_ERROR "no summary line")
endif()
math(EXPR won "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}")
if(NOT won EQUAL GAMES)
  message(FATAL_ERROR "only ${won} of ${GAMES} games were won")
endif()
