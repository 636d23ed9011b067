# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack once for each generator. Only the Debian package installs into /opt/quintavo;
# the source archive keeps the source tree's own layout.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX /opt/quintavo)
endif()
