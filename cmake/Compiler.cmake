if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC before 13 frees temporaries twice inside co_await expressions. Use a preset, which selects Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# A launcher given when the tree is configured, or an empty one, takes the place of ccache.
find_program(CCACHE ccache)
if(CCACHE AND NOT DEFINED CACHE{CMAKE_CXX_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE} CACHE STRING "The program that runs the compiler")
endif()

# Without contraction, a run with a fixed clock and seed repeats exactly in every build.
add_compile_options(-ffp-contract=off)
# Warnings are errors only where CMAKE_COMPILE_WARNING_AS_ERROR asks for it: in the tests' presets and in CI, on the
# compiler that the presets choose. Another compiler's new warnings must not stop a player's build.
# Observers and views are aggregates whose unnamed members are meant to stay empty.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_compile_options(-Wimplicit-fallthrough -Wextra-semi -Wold-style-cast -Wcast-qual -Wzero-as-null-pointer-constant
    -Wsuggest-override -Wformat=2 -Wundef)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Only a narrowing of a number's range warns: a change of sign is what sizes and indices do all day.
    add_compile_options(-Wshadow -Wshadow-field -Wcomma -Wconversion -Wno-sign-conversion -Wconditional-uninitialized
        -Wloop-analysis -Wmissing-prototypes -Wnull-dereference -Wunreachable-code-aggressive -Wunused-member-function
        -Wunused-template)
else()
    # GCC's plain -Wshadow also takes a constructor's parameters for shadows of the members they set.
    add_compile_options(-Wshadow=local -Wmissing-declarations)
endif()
# libstdc++ 12 calls its own deprecated get_temporary_buffer from stable_sort; this header alone is let off.
add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/QuietStableSort.h)
add_link_options(LINKER:--as-needed)

# The optimised builds, which a player runs and an install takes, are hardened as a distribution's packages are:
# checked buffer calls, guarded stacks, a program that loads at a random address, and relocations that are read-only
# once it has started.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3;-fstack-protector-strong;-fPIE>")
add_link_options("$<${optimised}:-pie;LINKER:-z,relro,-z,now>")

if(BRASSWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(BRASSWICK_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()

if(BRASSWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
