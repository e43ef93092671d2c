# Run by CPack between staging the installed files and making the Debian package (never by
# `cmake --install`): adds the files that only a Debian package carries.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(mode FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY "${CPACK_ZT5307_BINARY_DIR}/packaging/changelog.Debian.gz"
     DESTINATION "${root}/share/doc/${CPACK_PACKAGE_NAME}" ${mode})
file(COPY "${CPACK_ZT5307_BINARY_DIR}/packaging/lintian/${CPACK_PACKAGE_NAME}"
     DESTINATION "${root}/share/lintian/overrides" ${mode})
