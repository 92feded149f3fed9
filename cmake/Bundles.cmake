# corv_pack_bundles(TARGET name SOURCE dir OUTPUT dir MANIFEST name [STANDINS file])
# Packs every folder named *.corvpak below SOURCE into a bundle under OUTPUT (same relative
# path) and writes the manifest bundle OUTPUT/MANIFEST, at build time, with bundle_pack.
# STANDINS names a list of bundle paths the client loads that have no art here: each gets a
# tiny bundle of its folder's kind (an image, a silent clip, an empty template), so a panel
# that waits for its textures opens and no load fails; a real folder of the same path wins.
# Example: corv_pack_bundles(TARGET package_bundles SOURCE ${PROJECT_SOURCE_DIR}/assets/bundles
#            OUTPUT ${PROJECT_BINARY_DIR}/package/assetbundles_android MANIFEST assetbundles_android)
function(corv_pack_bundles)
  cmake_parse_arguments(P "" "TARGET;SOURCE;OUTPUT;MANIFEST;STANDINS" "" ${ARGN})
  if(NOT P_TARGET OR NOT P_SOURCE OR NOT P_OUTPUT OR NOT P_MANIFEST)
    message(FATAL_ERROR "corv_pack_bundles needs TARGET, SOURCE, OUTPUT and MANIFEST")
  endif()
  file(GLOB_RECURSE _inputs CONFIGURE_DEPENDS ${P_SOURCE}/*)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${P_TARGET}.stamp)
  set(_standins)
  if(P_STANDINS)
    set(_standins --standins ${P_STANDINS} --stage ${CMAKE_CURRENT_BINARY_DIR}/${P_TARGET}_stage)
    list(APPEND _inputs ${P_STANDINS})
  endif()
  add_custom_command(
    OUTPUT ${_stamp}
    COMMAND bundle_pack tree --in ${P_SOURCE} --out ${P_OUTPUT} --manifest ${P_MANIFEST} ${_standins}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS bundle_pack ${_inputs}
    COMMENT "Packing bundles of ${P_SOURCE}"
    VERBATIM)
  add_custom_target(${P_TARGET} ALL DEPENDS ${_stamp})
endfunction()

# corv_pack_panels(TARGET name): every panel template ui/<Name>.json beside the calling folder's code
# is also the package's panel bundle "panel/<name>.prefab.corvpak", the form the bundle manager's
# panel loader opens while dynamic loading is on; game_client depends on the packing.
function(corv_pack_panels)
  cmake_parse_arguments(P "" "TARGET" "" ${ARGN})
  file(GLOB _panels CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.json)
  set(_outputs)
  foreach(_p IN LISTS _panels)
    get_filename_component(_panel ${_p} NAME_WE)
    string(TOLOWER ${_panel} _name)
    set(_stage ${CMAKE_CURRENT_BINARY_DIR}/panels/${_name}.corvpak)
    set(_out ${PROJECT_BINARY_DIR}/package/assetbundles_android/panel/${_name}.prefab.corvpak)
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}
      COMMAND ${CMAKE_COMMAND} -E copy ${_p} ${_stage}/${_name}.prefab.json
      COMMAND bundle_pack pack --in ${_stage} --out ${_out} --name panel/${_name}.prefab.corvpak --main ${_name}
      DEPENDS bundle_pack ${_p}
      COMMENT "Packing the panel ${_name}"
      VERBATIM)
    list(APPEND _outputs ${_out})
  endforeach()
  add_custom_target(${P_TARGET} ALL DEPENDS ${_outputs})
  if(TARGET game_client)
    add_dependencies(game_client ${P_TARGET})
  endif()
endfunction()
