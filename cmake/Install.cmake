include(GNUInstallDirs)

# The game looks for its assets from its own folder, along the way from the programs' folder to the data's, so a
# prefix can be moved as a whole.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR} OUTPUT_VARIABLE data)
set_property(SOURCE src/host/app/Options.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    BRASSWICK_INSTALLED_ASSETS="${data}/brasswick/assets")

install(TARGETS brasswick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/brasswick
    PATTERN editor.json EXCLUDE)
install(FILES assets/art/ui/app-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME brasswick.svg)

# Written while installing, since `--prefix` is known only then and its bin/ need not be on the path.
install(CODE "set(entry_template [[${PROJECT_SOURCE_DIR}/packaging/brasswick.desktop.in]])
    set(entry [[${PROJECT_BINARY_DIR}/brasswick.desktop]])
    set(programs [[${CMAKE_INSTALL_BINDIR}]])
    set(objcopy [[${CMAKE_OBJCOPY}]])")
install(CODE [==[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE program)
    cmake_path(APPEND program ${programs} brasswick)
    # Exec is read as a string and then as a quoted argument, and each undoes one backslash; a bare % would
    # start a field code.
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\\\${special}" program "${program}")
    endforeach()
    string(REPLACE "%" "%%" program "${program}")
    configure_file("${entry_template}" "${entry}" @ONLY)
]==])
install(FILES ${PROJECT_BINARY_DIR}/brasswick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The debug information leaves the program for .debug/ beside it, where its crash traces and debuggers look.
install(CODE [==[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE folder)
    cmake_path(APPEND folder ${programs})
    set(folder "$ENV{DESTDIR}${folder}")
    if(NOT objcopy)
        message(FATAL_ERROR "No objcopy was found to keep the debug information apart from the game.")
    endif()
    file(MAKE_DIRECTORY ${folder}/.debug)
    execute_process(COMMAND ${objcopy} --only-keep-debug --compress-debug-sections=zlib ${folder}/brasswick
        ${folder}/.debug/brasswick.debug
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${objcopy} --strip-debug --add-gnu-debuglink=${folder}/.debug/brasswick.debug
        ${folder}/brasswick COMMAND_ERROR_IS_FATAL ANY)
]==])
