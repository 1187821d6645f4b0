# Third-party libraries, grouped by who may use them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 harfbuzz libunibreak fontconfig stb openal alsa sndfile libcrypto libcurl zlib libzip libpng)

# Anyone.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)

# src/engine only.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform box2d::box2d)

# src/service only.
pkg_check_modules(service REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libssl libcrypto icu-uc)
add_library(service_libraries INTERFACE)
target_link_libraries(service_libraries INTERFACE PkgConfig::service)

# src/app and src/service only.
pkg_check_modules(app REQUIRED IMPORTED_TARGET CLI11 tomlplusplus)
add_library(app_libraries INTERFACE)
target_link_libraries(app_libraries INTERFACE PkgConfig::app)
