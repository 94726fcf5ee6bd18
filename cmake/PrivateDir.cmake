# The program's private pieces (the browser, the modules) live in a folder
# of their own, found from the program's folder by a relative path, so that
# an installed tree works wherever it is put, under any prefix.
set(QUORVEL_PRIVATE_DIR "${CMAKE_INSTALL_LIBEXECDIR}/quorvel")
file(RELATIVE_PATH QUORVEL_PRIVATE_DIR_FROM_BIN
     "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${QUORVEL_PRIVATE_DIR}")
