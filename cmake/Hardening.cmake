# The programs are built the way Debian builds its own: position-independent executables, a
# read-only relocation table resolved at start-up, stack protector and fortified string functions
# (the last needs optimisation, so plain Debug builds go without it). A sanitizer build may turn
# it off with -DQUIBBLON_HARDENING=OFF.
option(QUIBBLON_HARDENING "Build hardened programs (PIE, RELRO, BIND_NOW, stack protector, fortify)" ON)
if(QUIBBLON_HARDENING)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  add_compile_options(
    $<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong>
    $<$<COMPILE_LANGUAGE:CXX>:-fstack-clash-protection>
    $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
