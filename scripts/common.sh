# What the scripts share. Sourcing it installs the packages that are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# With paths relative to the checkout, all checkouts share one compiler cache.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
# How many jobs the build and the tests run at once; TILLSIDE_JOBS lowers it where several checkouts share a machine.
jobs=${TILLSIDE_JOBS:-$(nproc)}

install_packages() {
    local package missing=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <"$root/scripts/packages"
    ((${#missing[@]})) || return 0

    if [[ $(. /etc/os-release 2>/dev/null && echo "${ID:-} ${VERSION_ID:-}") != "debian 12" ]]; then
        echo "Tillside builds on Debian 12. These of its packages are missing here: ${missing[*]}" >&2
        exit 1
    fi
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    ninja -C "$root/build/$1" -j "$jobs" "${@:2}" >&2
}

install_packages
