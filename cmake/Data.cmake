# Everything the programs read at run time lies in share/corvid, beside bin.
set(CORVID_DATA_DIR ${CMAKE_BINARY_DIR}/share/corvid)

# Copies `source` to `destination` below the data folder, as part of the target corvid_assets.
function(corvid_copy_data source destination)
    add_custom_command(
        OUTPUT ${CORVID_DATA_DIR}/${destination}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CORVID_DATA_DIR}/${destination}
        DEPENDS ${source}
        COMMENT "Copying ${destination}")
    set(copied_data ${copied_data} ${CORVID_DATA_DIR}/${destination} PARENT_SCOPE)
endfunction()

# Copies an installed font, and the licence that its package came with.
function(corvid_copy_font file package)
    find_file(FONT_${file} ${file} PATHS /usr/share/fonts /usr/local/share/fonts NO_DEFAULT_PATH REQUIRED
        PATH_SUFFIXES opentype/league-spartan opentype/inter truetype/material-design-icons-iconfont)
    corvid_copy_data(${FONT_${file}} fonts/${file})
    if(EXISTS /usr/share/doc/${package}/copyright)
        corvid_copy_data(/usr/share/doc/${package}/copyright fonts/${file}.licence)
    endif()
    set(copied_data ${copied_data} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset ${assets})
    corvid_copy_data(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

corvid_copy_font(LeagueSpartan-Bold.otf fonts-league-spartan)
corvid_copy_font(Inter-Medium.otf fonts-inter)
corvid_copy_font(Inter-Bold.otf fonts-inter)
corvid_copy_font(MaterialIcons-Regular.ttf fonts-material-design-icons-iconfont)

add_custom_target(corvid_assets DEPENDS ${copied_data})

# Stands for the whole data folder. The bakers add themselves to it, and whatever runs the game depends on it.
add_custom_target(corvid_data ALL)
add_dependencies(corvid_data corvid_assets)

install(DIRECTORY ${CORVID_DATA_DIR} DESTINATION share)
