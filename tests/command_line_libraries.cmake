# Fails when the command line loads Qt's GUI libraries (each costs every command tens of
# milliseconds at start, and no command draws anything), the workbook libraries with the
# libcrypto they bring (only the workbook module links those, loaded when a workbook is used), the
# text shaping libraries (only the shaping module, loaded when a stamp needs a Unicode font) or the
# picture codings (only the picture module, loaded when Reduce recodes a picture).
execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
if(libraries MATCHES "libQt6(Gui|Widgets)|libzip|libxlsxwriter|libcrypto|libharfbuzz|libfontconfig|libturbojpeg|libtiff")
  message(FATAL_ERROR "${PROGRAM} loads ${CMAKE_MATCH_0}")
endif()
