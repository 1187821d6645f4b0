# Turns the text sources in assets/ into what the game loads, in <build>/assets. Sources are found by
# looking, and only what changed is made again. See docs/authoring-assets.md.

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)
set(cached ${PROJECT_SOURCE_DIR}/tools/cached)

pkg_check_modules(atlas REQUIRED IMPORTED_TARGET librsvg-2.0 cairo stb zlib)
file(GLOB atlas_tool_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/atlas/*)
add_executable(swordward-atlas ${atlas_tool_sources})
target_link_libraries(swordward-atlas PRIVATE PkgConfig::atlas fmt::fmt)
# The build waits for this tool, so it is fast in every kind of build.
target_compile_options(swordward-atlas PRIVATE -O2 -fno-sanitize=all)
target_link_options(swordward-atlas PRIVATE -fno-sanitize=all)

# One atlas for each folder that holds pictures.
function(add_atlases outputs)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/art/*.svg)
    set(picture_name "/[^_/][^/]*$")
    set(folders ${files})
    list(FILTER folders INCLUDE REGEX ${picture_name})
    list(TRANSFORM folders REPLACE ${picture_name} "")
    list(REMOVE_DUPLICATES folders)

    foreach(folder IN LISTS folders)
        file(GLOB sources ${asset_sources}/${folder}/*.svg)
        set(pictures ${sources})
        list(FILTER pictures INCLUDE REGEX ${picture_name})
        add_custom_command(
            OUTPUT ${built_assets}/${folder}/atlas.tsv
            COMMAND ${cached} ${built_assets}/${folder} ${atlas_tool_sources} ${sources}
                    -- $<TARGET_FILE:swordward-atlas> ${pictures}
            DEPENDS swordward-atlas ${sources}
            COMMENT "Drawing ${folder}"
            VERBATIM)
        list(APPEND ${outputs} ${built_assets}/${folder}/atlas.tsv)
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

add_atlases(asset_outputs)
add_custom_target(assets ALL DEPENDS ${asset_outputs})

# These are read as they are written, so an edit shows with no build.
file(MAKE_DIRECTORY ${built_assets})
foreach(folder tables text)
    file(CREATE_LINK ${asset_sources}/${folder} ${built_assets}/${folder} SYMBOLIC)
endforeach()
