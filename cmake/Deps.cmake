# Every dependency is a Debian package installed by scripts/setup.sh.
# The "debian:" tags below are checked against setup.sh's list by a test.
find_package(PkgConfig REQUIRED)                               # debian: pkg-config
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)                                # debian: libprotobuf-dev protobuf-compiler
find_package(ZLIB REQUIRED)                                    # debian: zlib1g-dev
find_package(CURL REQUIRED)                                    # debian: libcurl4-openssl-dev
find_package(nlohmann_json REQUIRED)                           # debian: nlohmann-json3-dev
find_package(OpenSSL REQUIRED)                                 # debian: libssl-dev openssl
find_package(PNG REQUIRED)                                     # debian: libpng-dev
find_package(JPEG REQUIRED)                                    # debian: libjpeg62-turbo-dev
find_package(pugixml REQUIRED)                                 # debian: libpugixml-dev
find_package(glm REQUIRED)                                     # debian: libglm-dev
find_package(fmt REQUIRED)                                     # debian: libfmt-dev
find_package(ICU REQUIRED COMPONENTS uc i18n)                  # debian: libicu-dev
find_package(GTest REQUIRED)                                   # debian: libgtest-dev libgmock-dev
find_package(benchmark REQUIRED)                               # debian: libbenchmark-dev
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)  # debian: libcpp-httplib-dev
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)      # debian: libzip-dev
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)   # debian: libpcre2-dev
pkg_check_modules(MONO REQUIRED IMPORTED_TARGET mono-2)        # debian: libmono-2.0-dev mono-runtime
find_program(MCS_PROGRAM mcs REQUIRED)                         # debian: mono-mcs

# Standalone asio is header-only.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)                  # debian: libasio-dev
add_library(corv_asio INTERFACE)
target_include_directories(corv_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(corv_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(corv_asio INTERFACE Threads::Threads)

# libcsv ships no pkg-config file.
find_path(CSV_INCLUDE_DIR csv.h REQUIRED)                      # debian: libcsv-dev
find_library(CSV_LIBRARY csv REQUIRED)
add_library(corv_csv INTERFACE)
target_include_directories(corv_csv SYSTEM INTERFACE ${CSV_INCLUDE_DIR})
target_link_libraries(corv_csv INTERFACE ${CSV_LIBRARY})
