#!/usr/bin/env bash
# The arm64 packages as an arm64 Debian machine sees them, on this amd64
# machine: run by hand, as root, after `bash scripts/quorvel.sh package arm64`.
#   scripts/arm64-root-check.sh [SCREENSHOT_FOLDER]
# 1. makes a minimal Debian 12 (bookworm) arm64 root with debootstrap, its
#    programs run by qemu-user through binfmt_misc (registered for the run
#    when this machine has no aarch64 entry, and removed afterwards);
# 2. installs build-arm64/quorvel_*_arm64.deb and quorvel-fees_*_arm64.deb
#    there with apt, which fetches their dependencies from Debian;
# 3. runs quorvel-fees there: 财产案件 150000 must give 3300, also as JSON;
# 4. starts quorvel there on a private Xvfb, drives it with real keys
#    (xdotool) through the greeting, the launcher and the court fee window,
#    150000 into the amount box and 计算, reads the fee box back through
#    the clipboard (xclip) and takes a screenshot, quorvel-arm64.png, into
#    SCREENSHOT_FOLDER (the current folder unless named).
# The root, its mounts and every process it started are removed at the end,
# also when a step fails. Needs debootstrap, qemu-user-static, xvfb,
# xdotool, xclip and imagemagick, and Debian's mirror.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
shots=$(cd "${1:-.}" && pwd)
mirror=http://deb.debian.org/debian
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap, chroot and mount need it" >&2; exit 2; }
for program in debootstrap qemu-aarch64-static Xvfb xdotool xclip import findmnt; do
  command -v "$program" >/dev/null || { echo "missing: $program" >&2; exit 2; }
done
debs=()
for name in quorvel quorvel-fees; do
  deb=$(ls -t "$here"/build-arm64/"$name"_*_arm64.deb 2>/dev/null | head -1 || true)
  [ -n "$deb" ] || { echo "no build-arm64/${name}_*_arm64.deb: run bash scripts/quorvel.sh package arm64 first" >&2; exit 2; }
  debs+=("$deb")
done

step_start=$SECONDS
step() { echo "== $*"; step_start=$SECONDS; }
step_done() { echo "   ($((SECONDS - step_start)) s)"; }

root=$(mktemp -d /var/tmp/quorvel-arm64-root.XXXXXX)
# It is the root folder of a system: its users other than root (apt's _apt)
# must get in.
chmod 755 "$root"
binfmt_dir=/proc/sys/fs/binfmt_misc
binfmt_mounted=0
binfmt_entry=
xvfb_pid=
program_pid=

# Every mount below the root, deepest first.
mounts_below_root() {
  findmnt -rn -o TARGET | awk -v r="$root" '$0 == r || index($0, r "/") == 1' | sort -r
}

cleanup() {
  local rc=$? target
  trap - EXIT INT TERM
  set +e
  for pid in $program_pid $xvfb_pid; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in $program_pid $xvfb_pid; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  for target in $(mounts_below_root); do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
  # rm -rf through a /dev still bound inside the root would empty this
  # machine's /dev: the root goes only when nothing is mounted below it.
  rm -f "$root.debootstrap.log"
  if [ -n "$(mounts_below_root)" ]; then
    echo "still mounted below $root, left in place:" >&2
    mounts_below_root >&2
    rc=1
  else
    rm -rf --one-file-system "$root"
  fi
  if [ -n "$binfmt_entry" ] && [ -e "$binfmt_dir/$binfmt_entry" ]; then
    echo -1 >"$binfmt_dir/$binfmt_entry"
  fi
  if [ "$binfmt_mounted" = 1 ]; then umount "$binfmt_dir"; fi
  exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# arm64 programs inside the root are started by the kernel through qemu-user.
# The F flag opens qemu at registration, so that it need not be in the root.
if [ ! -e "$binfmt_dir/register" ]; then
  mount -t binfmt_misc binfmt_misc "$binfmt_dir"
  binfmt_mounted=1
fi
if ! grep -qx enabled "$binfmt_dir/qemu-aarch64" 2>/dev/null; then
  binfmt_entry=quorvel-arm64-check-$$
  IFS=: read -r _ _ type offset magic mask interpreter flags </usr/lib/binfmt.d/qemu-aarch64.conf
  case "$flags" in *F*) ;; *) flags+=F ;; esac
  printf ':%s:%s:%s:%s:%s:%s:%s' "$binfmt_entry" "$type" "$offset" "$magic" "$mask" "$interpreter" "$flags" \
    >"$binfmt_dir/register"
fi

step "debootstrap: a minimal bookworm arm64 root in $root (first stage, downloads)"
debootstrap --arch=arm64 --variant=minbase --foreign bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
step_done
step "debootstrap: second stage, inside the root under qemu-user"
chroot "$root" /debootstrap/debootstrap --second-stage >"$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
step_done

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount --bind /dev/shm "$root/dev/shm"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF

step "apt install of the two arm64 packages inside the root"
mkdir -p "$root/tmp/debs"
cp "${debs[@]}" "$root/tmp/debs/"
root_debs=()
for deb in "${debs[@]}"; do root_debs+=("/tmp/debs/$(basename "$deb")"); done
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -q >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${root_debs[@]}" </dev/null >"$root/tmp/apt.log" 2>&1 ||
  { tail -30 "$root/tmp/apt.log" >&2; exit 1; }
counts=$(grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$root/tmp/apt.log")
newly=$(sed -E 's/^[0-9]+ upgraded, ([0-9]+) newly installed.*/\1/' <<<"$counts")
echo "   apt: $counts"
echo "   $newly packages newly installed, the two arm64 packages among them"
in_root dpkg-query -W -f='   ${Package} ${Version} ${Architecture}\n' quorvel quorvel-fees
step_done

step "quorvel-fees inside the root"
fee=$(in_root quorvel-fees 财产案件 150000)
echo "   quorvel-fees 财产案件 150000 -> $fee"
[ "$fee" = 3300 ] || { echo "expected 3300" >&2; exit 1; }
json=$(in_root quorvel-fees --json 财产案件 150000)
echo "   quorvel-fees --json 财产案件 150000 -> $(wc -l <<<"$json") lines of JSON, among them:"
grep -E '^    "(caseType|fee|uppercase)"' <<<"$json" | sed 's/^ */     /'
grep -q '^    "fee": "3300",$' <<<"$json" || { echo "the JSON does not give 3300" >&2; exit 1; }
step_done

step "quorvel inside the root, on a private Xvfb"
exec {display_fd}>"$root/tmp/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$root/tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
for _ in $(seq 1 100); do [ -s "$root/tmp/display" ] && break; sleep 0.1; done
[ -s "$root/tmp/display" ] || { cat "$root/tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$root/tmp/display")"
mkdir -m 700 "$root/tmp/runtime"
# chroot execs env, which execs quorvel: one process, ended by its id.
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
  XDG_RUNTIME_DIR=/tmp/runtime /usr/bin/quorvel >"$root/tmp/quorvel.log" 2>&1 &
program_pid=$!

# Waits for a visible window whose title is $1 and that is not one of $2
# (window ids), and prints its id; emulation makes start-up slow.
wait_window() {
  local title=$1 except=${2:-} id
  for _ in $(seq 1 600); do
    kill -0 "$program_pid" 2>/dev/null || { echo "quorvel ended:" >&2; cat "$root/tmp/quorvel.log" >&2; return 1; }
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
      grep -qw "$id" <<<"$except" || { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  echo "no window \"$title\" after 120 s" >&2
  return 1
}
# Real keys, through the X server, to window $1.
keys() { local id=$1; shift; xdotool windowfocus --sync "$id"; sleep 0.3; xdotool key --delay 100 "$@"; }

greeting=$(wait_window Quorvel)
echo "   the greeting is up after $((SECONDS - step_start)) s; Enter answers it"
keys "$greeting" Return
launcher=$(wait_window Quorvel "$greeting")
# The launcher starts with the focus on its first button, 诉讼费速算.
keys "$launcher" space
court=$(wait_window 诉讼费速算)
# The court window opens on its last tab, 版权, with the focus on the tab
# strip: five Lefts reach 民事, whose list starts at 财产案件. From the strip
# the tab order is the exit button, the amount box, the fee box, 计算.
keys "$court" Left Left Left Left Left Tab Tab
xdotool type --delay 100 150000
keys "$court" Tab Tab space
sleep 2
# Back to the fee box, and its whole text copied, as a user would.
keys "$court" shift+Tab ctrl+a ctrl+c
read_fee=
for _ in $(seq 1 50); do
  read_fee=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$read_fee" ] && break
  sleep 0.2
done
echo "   the fee box, copied to the clipboard: $read_fee"
import -window root "$shots/quorvel-arm64.png"
echo "   screenshot: $shots/quorvel-arm64.png"
[ "$read_fee" = 3300 ] || { echo "expected 3300 in the fee box" >&2; cat "$root/tmp/quorvel.log" >&2; exit 1; }
step_done

cat <<'EOF'
== not checked under emulation: the browser (quorvel-browser)
   qemu-user 7.2 refuses the clone flags QProcess uses to start it, and
   Chromium's sandbox refuses to start in a process that is not
   single-threaded. Check the browser on a real arm64 machine.
EOF
echo "== the arm64 root worked; removing it"
