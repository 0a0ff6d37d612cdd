# Runs inside CPack on the staged install tree, after CPack's strip: removes
# the compiler's .comment and .note sections from the programs and the
# module, as Debian's own packaging does (dh_strip); they carry nothing the
# programs use.
file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/*.so)
foreach(file ${files})
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
