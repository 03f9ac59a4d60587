# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): the files that a Debian package has and
# other installs do not, and Debian's modes for all of them. Debian wants the changelog of a native
# package in its own format as /usr/share/doc/<package>/changelog.gz; this one points to
# CHANGELOG.md beside it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(_doc_dir
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${_doc_dir}")
file(WRITE "${_doc_dir}/changelog"
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}; its changes are listed in CHANGELOG.md.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${CPACK_LUMONUMBER_RELEASE_DATE}
")
execute_process(COMMAND gzip -9 -n -f "${_doc_dir}/changelog" RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${_doc_dir}/changelog")
endif()

# The folders that the install made and the changelog above have the builder's umask (0775 under
# umask 002, 0700 under 077: folders no user could read once installed). Debian's modes whatever
# it was: folders and programs 0755, other files 0644; symbolic links are left as they are.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
    RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "chmod failed on ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
