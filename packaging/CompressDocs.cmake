# Runs inside CPack on the staged install tree: compresses the man pages and
# the changelog as Debian wants them (gzip -9n, no time stamp).
file(GLOB_RECURSE docs
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/man/*.1
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/doc/*/changelog)
foreach(doc ${docs})
    execute_process(COMMAND gzip -9nf ${doc} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
