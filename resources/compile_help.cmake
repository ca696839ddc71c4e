# Compiles the help project: copies the pages, the style sheet STYLE and the generated pictures
# (PICTURES, then those of the language in LANGUAGE_PICTURES over them, when set) into STAGE, runs
# CHMCMD there and copies the result to OUTPUT only when chmcmd succeeded with a non-empty file.
# chmcmd leaves an empty .chm and exits non-zero when a file listed in [FILES] is missing.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(GLOB pages LIST_DIRECTORIES false ${PAGES}/*)
file(GLOB pictures ${PICTURES}/*.png)
# The language's own pictures take the place of the English ones of the same name. The English
# ones are left out rather than overwritten: file(COPY) skips a file whose copy bears the same
# time to the second, and the generator writes both within one second.
set(language_pictures)
if(LANGUAGE_PICTURES)
  file(GLOB language_pictures ${LANGUAGE_PICTURES}/*.png)
  foreach(picture IN LISTS language_pictures)
    get_filename_component(name ${picture} NAME)
    list(REMOVE_ITEM pictures ${PICTURES}/${name})
  endforeach()
endif()
file(COPY ${pages} ${STYLE} ${pictures} ${language_pictures} DESTINATION ${STAGE})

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
