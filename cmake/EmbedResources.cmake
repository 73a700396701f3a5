# Embeds files into a target as resources, each with a type and a name or numeric ID, the way a
# resource compiler links them into an executable. Lookup at run time: pf::FindResource.
#
#   pf_embed_resource(<target> <type> <name-or-id> <file>)
#     type: RCDATA, MANIFEST, GROUP_ICON, ICON or a number
#     name-or-id: a name (stored upper-case, looked up without regard to case) or a number
set(PF_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake)

function(pf_embed_resource target type name file)
  set(types RCDATA 10 MANIFEST 24 GROUP_ICON 14 ICON 3)
  list(FIND types ${type} idx)
  if(idx GREATER_EQUAL 0)
    math(EXPR idx "${idx} + 1")
    list(GET types ${idx} type_id)
  elseif(type MATCHES "^[0-9]+$")
    set(type_id ${type})
  else()
    message(FATAL_ERROR "pf_embed_resource: unknown resource type '${type}'")
  endif()
  get_filename_component(abs ${file} ABSOLUTE)
  string(MAKE_C_IDENTIFIER "${target}_${type_id}_${name}" ident)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/resources/${ident}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DTYPE=${type_id} -DNAME=${name}
            -DIDENT=${ident} -P ${PF_EMBED_SCRIPT}
    DEPENDS ${abs} ${PF_EMBED_SCRIPT}
    COMMENT "Embedding ${file} as resource ${type} ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
