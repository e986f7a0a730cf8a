# The set-up that ./play and ./check share. Source it from the project's root.

# install_missing_packages [PACKAGE...]: those of packages.txt, or the ones named, as a command that needs more does.
install_missing_packages() {
    local wanted missing as_root=()
    if [ $# -gt 0 ]; then
        wanted=$(printf '%s\n' "$@" | sort)
    else
        wanted=$(grep -vE '^(#|$)' packages.txt | sort)
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^.i //p' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
}
