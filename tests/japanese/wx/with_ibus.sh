#!/usr/bin/env bash
# Runs a command with a real input method: an ibus daemon whose Anthy engine types hiragana, on the
# D-Bus session that dbus-run-session made around this script. Exits 77 when ibus cannot be started.
#   dbus-run-session -- with_ibus.sh COMMAND...
set -u
# ibus-anthy is a Python program that needs Debian's python3 with python3-gi.
export PATH="/usr/bin:/bin:${PATH}"
work=$(mktemp -d)
trap 'ibus exit >/dev/null 2>&1; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" HOME="$work"
export GSETTINGS_BACKEND=keyfile
export GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus
export NO_AT_BRIDGE=1

# Anthy starts in Latin input; hiragana (0) first.
gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0 || { echo "gsettings failed"; exit 77; }
gsettings set org.freedesktop.ibus.general preload-engines "['anthy']" || true
ibus-daemon --daemonize --replace --single --panel=disable --emoji-extension=disable >/dev/null 2>&1 ||
    { echo "ibus-daemon failed"; exit 77; }
# Setting the engine may report failure and still take effect: ask which engine is on.
for _ in $(seq 1 50); do
    ibus engine anthy >/dev/null 2>&1
    [ "$(ibus engine 2>/dev/null)" = "anthy" ] && break
    sleep 0.2
done
if [ "$(ibus engine 2>/dev/null)" != "anthy" ]; then
    echo "ibus did not take the anthy engine"
    exit 77
fi
"$@"
