# The platform layer and the program's areas are toolkit-free: they may link
# Qt Core, Gui, Sql and Network but never Qt Widgets. Views live in src/ui.
function(velto_forbid_widgets target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "Widgets|PrintSupport|velto_ui")
      message(FATAL_ERROR "${target} must not link ${lib}: forms and services stay free of widgets")
    endif()
  endforeach()
endfunction()
