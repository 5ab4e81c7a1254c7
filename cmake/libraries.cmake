# The packaged libraries. scripts/packages.txt names the packages that bring them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# msgpack-cxx and tsl-ordered-map are headers on the system's include path.
add_compile_definitions(MSGPACK_NO_BOOST GLM_FORCE_CTOR_INIT)
