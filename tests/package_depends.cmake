# Fails when the .deb does not depend on what the window needs to start: Qt's platform plugins
# (installed with --no-install-recommends the window cannot open without them).
include("${CONFIG}")
if(NOT CPACK_DEBIAN_PACKAGE_DEPENDS MATCHES "(^|[ ,])qt6-qpa-plugins([ ,(]|$)")
  message(FATAL_ERROR "the package does not depend on qt6-qpa-plugins: "
    "'${CPACK_DEBIAN_PACKAGE_DEPENDS}'")
endif()
