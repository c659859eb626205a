# The tools of tools/ that write what the build puts around the game (the
# lists of controls, the palette, the browser's Vera), and how this build runs
# them. The desktop build builds them as its own targets (tools/ is one of
# its folders); the other builds, whose compilers make programs this machine
# may not run, in a host sub-build (cmake/host_tools.cmake), once.
#
#   zarnel_tool(VAR TOOL)  sets VAR to the command that runs TOOL and
#                          VAR_DEPENDS to what a rule running it depends on
# In a web build the sub-build also writes the browser's Vera (ZARNEL_WEB_FONT).
if(ZARNEL_PLATFORM STREQUAL desktop)
  set(ZARNEL_TOOLS_NATIVE ON)
else()
  set(ZARNEL_TOOLS_NATIVE OFF)
  include(${PROJECT_SOURCE_DIR}/cmake/host_tools.cmake)
  if(ZARNEL_PLATFORM STREQUAL web)
    zarnel_host_tools(zarnel_controls zarnel_palette zarnel_web_font)
  else()
    zarnel_host_tools(zarnel_controls zarnel_palette)
  endif()
endif()

function(zarnel_tool var tool)
  if(ZARNEL_TOOLS_NATIVE)
    # A target's name: the rule runs its program and is made after it.
    set(${var} ${tool} PARENT_SCOPE)
    set(${var}_DEPENDS ${tool} PARENT_SCOPE)
  else()
    set(${var} ${ZARNEL_HOST_TOOLS_DIR}/${tool} PARENT_SCOPE)
    set(${var}_DEPENDS ${ZARNEL_HOST_TOOLS_DIR}/${tool} zarnel_host_tools PARENT_SCOPE)
  endif()
endfunction()
