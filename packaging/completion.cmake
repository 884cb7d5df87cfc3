# Writes the bash completion at build time with the commands, options and values of the CLI's
# tables, printed by make_cli_words.
# cmake -DCLI_WORDS=make_cli_words -DIN=swatchcraft-cli.bash.in -DOUT=swatchcraft-cli -P completion.cmake
execute_process(COMMAND ${CLI_WORDS} commands OUTPUT_VARIABLE SWATCHCRAFT_CLI_COMMANDS COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CLI_WORDS} option-cases OUTPUT_VARIABLE SWATCHCRAFT_CLI_OPTION_CASES COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CLI_WORDS} value-cases OUTPUT_VARIABLE SWATCHCRAFT_CLI_VALUE_CASES COMMAND_ERROR_IS_FATAL ANY)
foreach(var SWATCHCRAFT_CLI_COMMANDS SWATCHCRAFT_CLI_OPTION_CASES SWATCHCRAFT_CLI_VALUE_CASES)
  string(REGEX REPLACE "\n$" "" ${var} "${${var}}")
endforeach()
configure_file(${IN} ${OUT} @ONLY)
