# Configures the CLI's manual page at build time: the format words come from make_format_words
# (the formats' table), the synopsis and the options from make_cli_words (the CLI's option and
# command tables), the rest as configure_file gives it.
# cmake -DWORDS=make_format_words -DCLI_WORDS=make_cli_words -DIN=page.1.in -DOUT=page.1 -DPROJECT_VERSION=...
#       -DSWATCHCRAFT_RELEASE_DATE=... -P man_page.cmake
execute_process(COMMAND ${WORDS} OUTPUT_VARIABLE words COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${words}")
list(LENGTH lines count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "make_format_words printed ${count} lines, not 2: ${words}")
endif()
list(GET lines 0 SWATCHCRAFT_FORMAT_KEYS)
list(GET lines 1 SWATCHCRAFT_FORMAT_NAMES)
execute_process(COMMAND ${CLI_WORDS} synopsis OUTPUT_VARIABLE SWATCHCRAFT_CLI_SYNOPSIS COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CLI_WORDS} options OUTPUT_VARIABLE SWATCHCRAFT_CLI_OPTIONS COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${SWATCHCRAFT_CLI_SYNOPSIS}" SWATCHCRAFT_CLI_SYNOPSIS)
string(STRIP "${SWATCHCRAFT_CLI_OPTIONS}" SWATCHCRAFT_CLI_OPTIONS)
configure_file(${IN} ${OUT} @ONLY)
