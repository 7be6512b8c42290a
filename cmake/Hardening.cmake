# The defences a distribution builds its programs with: stack protector and stack-clash
# checks, checked string and memory functions, a read-only relocation table bound at start,
# and a position-independent program. They go in front of the flags given from outside
# (CXXFLAGS, LDFLAGS, dpkg-buildflags), so any of those still has the last word.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

string(PREPEND CMAKE_CXX_FLAGS "-fstack-protector-strong -fstack-clash-protection ")
foreach(kind EXE SHARED MODULE)
    string(PREPEND CMAKE_${kind}_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ")
endforeach()

# The checked functions work only when optimising; outside flags that name the level keep it.
if(NOT "${CMAKE_CXX_FLAGS} $ENV{CPPFLAGS}" MATCHES "_FORTIFY_SOURCE")
    foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
        string(PREPEND CMAKE_CXX_FLAGS_${config} "-D_FORTIFY_SOURCE=2 ")
    endforeach()
endif()
