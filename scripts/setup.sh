#!/usr/bin/env bash
# Installs the Debian packages the client needs to build and test. Idempotent.
set -euo pipefail

# One package per line; cmake/deps.cmake is checked against this list by tests.
PACKAGES=(
  build-essential
  cmake
  ninja-build
  ccache
  lld
  pkg-config
  git
  openssl
  libprotobuf-dev
  protobuf-compiler
  zlib1g-dev
  libasio-dev
  libcurl4-openssl-dev
  nlohmann-json3-dev
  libcsv-dev
  libssl-dev
  libzip-dev
  libpng-dev
  libjpeg62-turbo-dev
  libpugixml-dev
  libglm-dev
  libfmt-dev
  libicu-dev
  libpcre2-dev
  libmono-2.0-dev
  mono-mcs
  mono-runtime
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libcpp-httplib-dev
  clang-16
  libclang-rt-16-dev
  llvm
)

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -y </dev/null
$SUDO apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
