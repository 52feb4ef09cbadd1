# brasswick_sources(<variable> <folder>): every source file under a folder.
function(brasswick_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brasswick_layer(<name> <layers beneath it>...): the library made of src/<name>.
function(brasswick_layer name)
    brasswick_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
