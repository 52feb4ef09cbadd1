if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC before 13 frees temporaries twice inside co_await expressions. Use a preset, which selects Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Without contraction, a run with a fixed clock and seed repeats exactly in every build.
add_compile_options(-ffp-contract=off)
# Observers and views are aggregates whose unnamed members are meant to stay empty.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# libstdc++ 12 trips this warning inside its own stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(LINKER:--as-needed)

if(BRASSWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(BRASSWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
