#!/usr/bin/env bash
# Runs a command as a desktop user with a screen reader would run the program: on an X server
# of its own (Xvfb), with a private D-Bus session and the accessibility bus (at-spi2-core) on it.
# Everything it starts ends with it. Exits 77 (the suite's "skipped") only when the buses cannot
# be started at all, saying why; otherwise with the command's status.
#   with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -u

skip() {
  echo "SKIP: $*" >&2
  exit 77
}

scratch=$(mktemp -d)
pids=()
finish() {
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap finish EXIT

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is not installed"

# Xvfb picks a free display and writes its number once it accepts clients.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 60 number <"$scratch/display" || skip "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$number"

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$scratch/config"
# dbus-daemon prints its address and pid once it listens.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
  3>"$scratch/bus.address" 4>"$scratch/bus.pid" 2>"$scratch/dbus.log" ||
  skip "no D-Bus session: $(cat "$scratch/dbus.log")"
pids+=("$(cat "$scratch/bus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus.address")
export DBUS_SESSION_BUS_ADDRESS

"$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
pids+=($!)
gdbus wait --session --timeout 60 org.a11y.Bus >/dev/null 2>&1 ||
  skip "the accessibility bus did not start: $(cat "$scratch/launcher.log")"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  skip "the accessibility bus has no address"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
"$@"
