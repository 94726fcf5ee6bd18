#!/usr/bin/env bash
# Starts PROGRAM on the current X display and uses it as a user does: the
# greeting appears first and is answered with Enter, then the launcher's
# "诉讼费速算" and "代理费速算" open both calculator windows. Every window must
# carry the application id as its X11 class.
#   drive_program.sh PROGRAM APP_ID
set -euo pipefail
program=$1 app_id=$2
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The first shown window of the program with this exact title and window
# type. (xdotool's own name matching does not handle Chinese titles.)
find_window() {
  local title=$1 type=$2 w
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended" >&2; return 1; }
    for w in $(xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null || true); do
      if [ "$(xprop -id "$w" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] \
        && xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_$type"; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "FAIL: no window '$title' of type $type" >&2
  return 1
}

report() {  # window, what it is
  local class
  class=$(xprop -id "$1" WM_CLASS)
  echo "$2: $(xprop -id "$1" _NET_WM_NAME | sed 's/^[^=]*= //'); $class"
  grep -qF "\"$app_id\"" <<<"$class" || { echo "FAIL: $2 is not of class $app_id" >&2; return 1; }
}

greeting=$(find_window Quorvel DIALOG)
report "$greeting" "greeting"
# The launcher shows only after the greeting is answered.
for w in $(xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null || true); do
  if xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY; then
    echo "FAIL: a window besides the greeting is shown" >&2
    exit 1
  fi
done
xdotool windowfocus --sync "$greeting" key Return

launcher=$(find_window Quorvel UTILITY)
report "$launcher" "launcher"
xdotool windowfocus --sync "$launcher" key space
court=$(find_window 诉讼费速算 UTILITY)
report "$court" "court fee window"

xdotool windowfocus --sync "$launcher" key Tab key space
agency=$(find_window 律师事务代理费速算 UTILITY)
report "$agency" "agency fee window"
echo "greeting, launcher and both calculator windows shown"
