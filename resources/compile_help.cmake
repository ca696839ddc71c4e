# Compiles the help project: copies the pages and the generated pictures into STAGE, runs
# CHMCMD there and copies the result to OUTPUT only when chmcmd succeeded with a non-empty file.
# chmcmd leaves an empty .chm and exits non-zero when a file listed in [FILES] is missing.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(GLOB pages ${PAGES}/*)
file(GLOB pictures ${PICTURES}/*.png)
file(COPY ${pages} ${pictures} DESTINATION ${STAGE})

execute_process(
  COMMAND ${CHMCMD} tarko.hhp
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
set(compiled ${STAGE}/tarko.chm)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "chmcmd failed with status ${status}:\n${log}")
endif()
if(NOT EXISTS ${compiled})
  message(FATAL_ERROR "chmcmd made no tarko.chm:\n${log}")
endif()
file(SIZE ${compiled} size)
if(size EQUAL 0)
  message(FATAL_ERROR "chmcmd made an empty tarko.chm:\n${log}")
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${compiled} ${OUTPUT})
