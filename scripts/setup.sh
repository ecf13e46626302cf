#!/usr/bin/env bash
# Installs the system packages that the build and the tests need, on a Debian
# machine; does nothing when all of them are there.
set -euo pipefail

packages=(g++ g++-multilib make cmake googletest libgtest-dev libbenchmark-dev binutils gdb graphviz qemu-user)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
