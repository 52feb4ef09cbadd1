# The game looks for ../share/brasswick/assets from its own folder, so a prefix can be moved as a whole.
install(TARGETS brasswick RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/brasswick
    PATTERN editor.json EXCLUDE)
install(FILES assets/art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brasswick.svg)

# Written while installing, since `--prefix` is known only then and its bin/ need not be on the path.
install(CODE "set(entry_template [[${PROJECT_SOURCE_DIR}/packaging/brasswick.desktop.in]])
    set(entry [[${PROJECT_BINARY_DIR}/brasswick.desktop]])")
install(CODE [==[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE program)
    cmake_path(APPEND program bin brasswick)
    # Exec is read as a string and then as a quoted argument, and each undoes one backslash; a bare % would
    # start a field code.
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\\\${special}" program "${program}")
    endforeach()
    string(REPLACE "%" "%%" program "${program}")
    configure_file("${entry_template}" "${entry}" @ONLY)
]==])
install(FILES ${PROJECT_BINARY_DIR}/brasswick.desktop DESTINATION share/applications)
