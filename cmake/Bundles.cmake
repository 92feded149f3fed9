# corv_pack_bundles(TARGET name SOURCE dir OUTPUT dir MANIFEST name)
# Packs every folder named *.corvpak below SOURCE into a bundle under OUTPUT (same relative
# path) and writes the manifest bundle OUTPUT/MANIFEST, at build time, with bundle_pack.
# Example: corv_pack_bundles(TARGET package_bundles SOURCE ${PROJECT_SOURCE_DIR}/assets/bundles
#            OUTPUT ${PROJECT_BINARY_DIR}/package/assetbundles_android MANIFEST assetbundles_android)
function(corv_pack_bundles)
  cmake_parse_arguments(P "" "TARGET;SOURCE;OUTPUT;MANIFEST" "" ${ARGN})
  if(NOT P_TARGET OR NOT P_SOURCE OR NOT P_OUTPUT OR NOT P_MANIFEST)
    message(FATAL_ERROR "corv_pack_bundles needs TARGET, SOURCE, OUTPUT and MANIFEST")
  endif()
  file(GLOB_RECURSE _inputs CONFIGURE_DEPENDS ${P_SOURCE}/*)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${P_TARGET}.stamp)
  add_custom_command(
    OUTPUT ${_stamp}
    COMMAND bundle_pack tree --in ${P_SOURCE} --out ${P_OUTPUT} --manifest ${P_MANIFEST}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS bundle_pack ${_inputs}
    COMMENT "Packing bundles of ${P_SOURCE}"
    VERBATIM)
  add_custom_target(${P_TARGET} ALL DEPENDS ${_stamp})
endfunction()
