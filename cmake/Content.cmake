# The shipped content: every file under data/ is copied into the build's content
# folder, except SVG art, which is rasterised to PNG with rsvg-convert (figure pictures
# then cropped to their painted pixels by apps/artcrop), sound recipes (*.sound), which
# the repo's soundgen tool (apps/soundgen) renders to WAV, and video recipes (*.video),
# which videogen (apps/videogen) makes into MP4 clips from those pictures and sounds (the
# repo holds the vector sources and recipes, never the pictures, sounds and clips made
# from them).

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(GAME_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
# The figure pictures as rasterised, before cropping (the crop test compares against them).
set(GAME_ART_CANVAS_DIR ${CMAKE_BINARY_DIR}/art-canvas)

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
set(content_outputs "")
foreach(relative IN LISTS content_sources)
  set(source ${PROJECT_SOURCE_DIR}/data/${relative})
  get_filename_component(extension ${relative} LAST_EXT)
  if(extension STREQUAL ".svg" AND relative MATCHES "^art/story/characters/")
    # Figure pictures: rasterised whole into the canvas folder, then cropped to their
    # painted pixels with the crop's place on the canvas beside them (apps/artcrop).
    string(REGEX REPLACE "\\.svg$" ".png" relative_png ${relative})
    set(canvas ${GAME_ART_CANVAS_DIR}/${relative_png})
    set(output ${GAME_CONTENT_DIR}/${relative_png})
    get_filename_component(canvas_dir ${canvas} DIRECTORY)
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${canvas}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${canvas_dir}
      COMMAND ${RSVG_CONVERT} --format=png -o ${canvas} ${source}
      DEPENDS ${source}
      COMMENT "Rasterising ${relative}")
    # artcrop is defined later (apps/); target names resolve when the build is generated.
    add_custom_command(OUTPUT ${output} ${output}.trim
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND artcrop ${canvas} ${output}
      DEPENDS ${canvas} artcrop
      COMMENT "Cropping ${relative_png}")
    list(APPEND content_outputs ${output}.trim)
  elseif(extension STREQUAL ".svg")
    string(REGEX REPLACE "\\.svg$" ".png" relative_png ${relative})
    set(output ${GAME_CONTENT_DIR}/${relative_png})
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${RSVG_CONVERT} --format=png -o ${output} ${source}
      DEPENDS ${source}
      COMMENT "Rasterising ${relative}")
    if(relative MATCHES "^art/story/cg/")
      # The gallery's tiles show CGs small: a thumbnail beside each spares decoding the
      # whole picture for a tile.
      string(REGEX REPLACE "\\.svg$" ".thumb.png" relative_thumb ${relative})
      set(thumb ${GAME_CONTENT_DIR}/${relative_thumb})
      add_custom_command(OUTPUT ${thumb}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${RSVG_CONVERT} --format=png --width=480 --keep-aspect-ratio -o ${thumb} ${source}
        DEPENDS ${source}
        COMMENT "Rasterising the thumbnail of ${relative}")
      list(APPEND content_outputs ${thumb})
    endif()
  elseif(extension STREQUAL ".sound")
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/apps/soundgen/main.cpp)
      message(WARNING "No soundgen tool: ${relative} is not rendered")
      continue()
    endif()
    string(REGEX REPLACE "\\.sound$" ".wav" relative_wav ${relative})
    set(output ${GAME_CONTENT_DIR}/${relative_wav})
    # soundgen is defined later (apps/); target names resolve when the build is generated.
    add_custom_command(OUTPUT ${output}
      COMMAND soundgen ${source} ${output}
      DEPENDS ${source} soundgen
      COMMENT "Rendering ${relative}")
  elseif(extension STREQUAL ".video")
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/apps/videogen/main.cpp)
      message(WARNING "No videogen tool: ${relative} is not made")
      continue()
    endif()
    string(REGEX REPLACE "\\.video$" ".mp4" relative_clip ${relative})
    set(output ${GAME_CONTENT_DIR}/${relative_clip})
    # The recipe names the pictures and sounds it uses by their content paths; the clip
    # is made after them and again when they change. Reconfigure when the recipe changes,
    # so a newly named file is depended on too.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} recipe_lines)
    set(recipe_inputs "")
    foreach(line IN LISTS recipe_lines)
      string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.(png|wav)" named "${line}")
      foreach(file IN LISTS named)
        list(APPEND recipe_inputs ${GAME_CONTENT_DIR}/${file})
      endforeach()
    endforeach()
    add_custom_command(OUTPUT ${output}
      COMMAND videogen ${source} ${GAME_CONTENT_DIR} ${output}
      DEPENDS ${source} videogen ${recipe_inputs}
      COMMENT "Making the clip ${relative_clip}")
  else()
    set(output ${GAME_CONTENT_DIR}/${relative})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
      DEPENDS ${source})
  endif()
  list(APPEND content_outputs ${output})
endforeach()
add_custom_target(game_content_files ALL DEPENDS ${content_outputs})
