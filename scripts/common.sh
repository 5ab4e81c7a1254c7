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

# JOBS=N caps how many jobs a build or a test run has at once. Without it, a build takes CMake's
# CMAKE_BUILD_PARALLEL_LEVEL, or else as many as Ninja likes, and the tests one job a core.
if [[ -n ${JOBS-} && ! $JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number above 0, not '$JOBS'" >&2
    exit 2
fi

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${JOBS:+--parallel "$JOBS"} ${1:+--target "$@"}
}
