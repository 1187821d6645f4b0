# Turns the text sources in assets/ into what the game loads, in <build>/assets. Sources are found by
# looking, and only what changed is made again. See docs/authoring-assets.md.

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)
set(cached ${PROJECT_SOURCE_DIR}/tools/cached)
# A file whose name starts with "_" holds parts that the others in its folder share.
set(not_shared "/[^_/][^/]*$")

find_file(SWORDWARD_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
          DOC "The General MIDI instruments that the music is played on")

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
    set(folders ${files})
    list(FILTER folders INCLUDE REGEX ${not_shared})
    list(TRANSFORM folders REPLACE ${not_shared} "")
    list(REMOVE_DUPLICATES folders)

    foreach(folder IN LISTS folders)
        file(GLOB sources ${asset_sources}/${folder}/*.svg)
        set(pictures ${sources})
        list(FILTER pictures INCLUDE REGEX ${not_shared})
        add_custom_command(
            OUTPUT ${built_assets}/${folder}/atlas.tsv
            COMMAND ${cached} --replace ${built_assets}/${folder} ${atlas_tool_sources} ${sources}
                    -- $<TARGET_FILE:swordward-atlas> ${pictures}
            DEPENDS swordward-atlas ${sources}
            COMMENT "Drawing ${folder}"
            VERBATIM)
        list(APPEND ${outputs} ${built_assets}/${folder}/atlas.tsv)
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

# One Ogg file for each tune or recipe of a folder, levelled as a `kind`: music or effect.
function(add_sounds outputs folder kind)
    set(renderer ${PROJECT_SOURCE_DIR}/tools/render-sound)
    file(GLOB sources CONFIGURE_DEPENDS ${asset_sources}/${folder}/*.abc ${asset_sources}/${folder}/*.sox)
    set(shared ${sources})
    list(FILTER shared EXCLUDE REGEX ${not_shared})
    list(FILTER sources INCLUDE REGEX ${not_shared})

    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        add_custom_command(
            OUTPUT ${built_assets}/${folder}/${name}.ogg
            COMMAND ${cached} ${built_assets}/${folder} ${renderer} ${source} ${shared}
                    -- ${renderer} ${kind} ${SWORDWARD_SOUNDFONT} ${source}
            DEPENDS ${renderer} ${source} ${shared}
            COMMENT "Recording ${folder}/${name}"
            VERBATIM)
        list(APPEND ${outputs} ${built_assets}/${folder}/${name}.ogg)
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

find_program(SWORDWARD_RSVG rsvg-convert REQUIRED)
set(asset_outputs ${built_assets}/icon.png)
add_custom_command(
    OUTPUT ${built_assets}/icon.png
    COMMAND ${SWORDWARD_RSVG} -w 128 -h 128 -o ${built_assets}/icon.png ${asset_sources}/art/icons/window.svg
    DEPENDS ${asset_sources}/art/icons/window.svg
    COMMENT "Drawing the window's icon"
    VERBATIM)

add_atlases(asset_outputs)
add_sounds(asset_outputs music music)
add_sounds(asset_outputs sounds effect)
add_custom_target(assets ALL DEPENDS ${asset_outputs})

# These are read as they are written, so an edit shows with no build.
file(MAKE_DIRECTORY ${built_assets})
foreach(folder tables text)
    file(CREATE_LINK ${asset_sources}/${folder} ${built_assets}/${folder} SYMBOLIC)
endforeach()
