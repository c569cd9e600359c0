# Everything here comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

# Gathers one layer's libraries. Their headers count as system headers, and their compile flags other than include
# paths are left out, so that every layer can use the same precompiled header.
function(fernhollow_libraries name)
  pkg_check_modules(${name} REQUIRED ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES} fmt::fmt Threads::Threads)
endfunction()

fernhollow_libraries(engine_libraries
  sdl2 SDL2_image glesv2 egl freetype2 openal sndfile libavcodec libavformat libavutil libswscale libswresample
  libcurl libcrypto pugixml libzip)
fernhollow_libraries(backend_libraries cpp-httplib sqlite3 libcrypto)
fernhollow_libraries(packer_libraries
  librsvg-2.0 cairo freetype2 vorbisenc vorbis ogg libavcodec libavformat libavutil libswscale pugixml zlib)

# These change the layout of the HTTP library's classes, so its users must see what it was built with.
list(FILTER backend_libraries_CFLAGS_OTHER INCLUDE REGEX "^-DCPPHTTPLIB")
target_compile_options(backend_libraries INTERFACE ${backend_libraries_CFLAGS_OTHER})
