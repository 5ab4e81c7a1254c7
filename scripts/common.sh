# What the scripts share. Sourcing it changes no folder; $root is the top of the checkout.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what scripts/packages.txt lists." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
