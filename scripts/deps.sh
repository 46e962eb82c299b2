#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing:
#   deps.sh run     building and running the program (scripts/run.sh)
#   deps.sh test    the whole test command, the fuzz, monkey and valgrind runs (the default)
#   deps.sh bench   the figures (scripts/bench.sh): the program, Google Benchmark, dialog
# With --check first it installs nothing and only says, by its exit status, whether the set
# is all there.
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
run=(cmake ninja-build g++ pkg-config libncurses-dev)
case "${1:-test}" in
    run) packages=("${run[@]}") ;;
    # clang and its runtime for the sanitizer and fuzz build; tmux for the end-to-end runs;
    # man to render the manual page; dpkg-dev and lintian to build and check the package.
    test) packages=("${run[@]}" clang libclang-rt-14-dev clang-format libgtest-dev tmux
                    man-db groff-base valgrind dpkg-dev lintian) ;;
    bench) packages=("${run[@]}" libbenchmark-dev tmux dialog) ;;
    *) echo "deps.sh: unknown set '$1' (run, test or bench)" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((check)); then
    exit $((${#missing[@]} > 0))
fi
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
