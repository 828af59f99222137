# Where built content goes. The game finds `assets` beside its executable.
set(HALLOWMERE_CONTENT_FROM "" CACHE PATH "Take assets and generated sources from this finished build folder")

set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets ALL)

if(HALLOWMERE_CONTENT_FROM)
    set(GENERATED_DIR ${HALLOWMERE_CONTENT_FROM}/generated)
    file(CREATE_LINK ${HALLOWMERE_CONTENT_FROM}/assets ${ASSETS_DIR} SYMBOLIC)
else()
    set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${ASSETS_DIR} ${GENERATED_DIR})
endif()

# hallowmere_assets(name files...): makes the outputs of custom commands part of the `assets` target.
function(hallowmere_assets name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(assets ${name})
endfunction()

# hallowmere_built_asset(name builder input output): an asset made by running `builder input output`.
function(hallowmere_built_asset name builder input output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${builder} ${input} ${output}
        DEPENDS ${builder} ${input}
        VERBATIM)
    hallowmere_assets(${name} ${output})
endfunction()
