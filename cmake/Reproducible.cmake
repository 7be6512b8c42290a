# The same source gives the same programs wherever it is built: the folders' own paths
# leave the debugging information, the build IDs and any __FILE__, which name the source
# as "." and the build folder as "build" instead.
string(PREPEND CMAKE_CXX_FLAGS
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build ")
