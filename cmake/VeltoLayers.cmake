# The program is built as one static library per layer, lowest first: platform, database,
# core, common, one per area, shell, ui. Each links only the layers below it, so a call
# into a higher layer fails to link; tests/layering checks the includes themselves.

# The layers in order; AREA stands for every area, which sit side by side.
set(VELTO_LAYERS platform database core common AREA shell ui app)
set(VELTO_AREAS masters vouchers printing reports gst exchange)

# Below the views nothing may link widgets: forms are models and services, views live in src/ui.
function(velto_forbid_widgets target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "Widgets|PrintSupport|velto_ui")
      message(FATAL_ERROR "${target} must not link ${lib}: forms and services stay free of widgets")
    endif()
  endforeach()
endfunction()

# velto_layer(<folder> <libraries below it>...): the library velto_<folder> of every source
# under src/<folder>.
function(velto_layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  add_library(velto_${folder} STATIC ${sources})
  target_link_libraries(velto_${folder} PUBLIC ${ARGN})
endfunction()
