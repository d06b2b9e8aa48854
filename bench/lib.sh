# Shared by the pet's benchmark scripts; sourced after tests/e2e/lib.sh.

# bench_start PACKAGE...: a work folder (in $work) and a settings folder of the run's own, both
# removed at the end with whatever the script started; the Debian packages the benchmark needs
# and the tests do not, installed if missing.
bench_start() {
  work=$(mktemp -d)
  trap 'e2e_cleanup; rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME=$work/config
  mkdir -p "$XDG_CONFIG_HOME"
  local need=() package sudo=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || need+=("$package")
  done
  [ ${#need[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${need[@]}" >/dev/null \
    || fail "cannot install ${need[*]}"
}

# Nanoseconds on a CPU and sleeps (voluntary context switches), summed over a process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%d\n", n}'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'
}
