# Shared by scripts/play and scripts/test: installs the missing packages of scripts/packages.txt,
# then configures and builds one preset. Sourced, not run.
set -euo pipefail
GORPY_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GORPY_JOBS=${GORPY_JOBS:-$(nproc)}

gorpy_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$GORPY_ROOT/scripts/packages.txt" | grep -v '^\s*$')
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        echo "This is not a Debian system. Gorpy needs these packages or their equivalents:" >&2
        echo "$wanted" | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing the packages that Gorpy needs: ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Please install them as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

gorpy_build() {
    local preset=$1
    cd "$GORPY_ROOT"
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    # The filter may let nothing through; the build's own status is what counts.
    local status=0
    cmake --build --preset "$preset" -j "$GORPY_JOBS" |
        { grep -vE '^(ninja: no work to do|\[0/[0-9]+] Re-checking globbed directories)' || true; } || status=$?
    return $status
}
