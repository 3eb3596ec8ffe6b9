#!/usr/bin/env bash
# scripts/demo-front on a display made of stand-ins for xdotool, xprop,
# xwininfo and pgrep: for each case, the windows of one program as they lie
# (their ids, the window each belongs to, their sizes) and the order the
# script must raise them in, and which one gets the keyboard.
#
#   tests/demo_front_test.sh scripts/demo-front
set -u
script=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
mkdir "$fake/bin"

# The stand-ins read the case from $fake/case: "stack" lists the windows from
# the top down, a line each: id (hex), the id it belongs to (hex, or - for
# none), its size WxH, and 1 when it is shown. What the script raises and
# focuses goes to $fake/case/log, in decimal ids as xdotool takes them.
cat > "$fake/bin/pgrep" <<'STUB'
#!/usr/bin/env bash
echo 4242
STUB
cat > "$fake/bin/xdotool" <<'STUB'
#!/usr/bin/env bash
case $1 in
  search)
    while read -r id _ _ shown; do
      if [ "$shown" = 1 ]; then echo $((id)); fi
    done < "$FAKE_CASE/stack" | sort -n ;;
  getwindowgeometry)
    while read -r id _ size _; do
      if [ $((id)) = "$3" ]; then printf 'WINDOW=%s\nX=0\nY=0\nWIDTH=%s\nHEIGHT=%s\nSCREEN=0\n' "$3" "${size%x*}" "${size#*x}"; fi
    done < "$FAKE_CASE/stack" ;;
  windowraise) echo "raise $2" >> "$FAKE_CASE/log" ;;
  windowfocus) echo "focus $2" >> "$FAKE_CASE/log" ;;
  *) exit 1 ;;
esac
STUB
cat > "$fake/bin/xprop" <<'STUB'
#!/usr/bin/env bash
while read -r id owner _; do
  if [ $((id)) = $(($2)) ] && [ "$owner" != - ]; then
    echo "WM_TRANSIENT_FOR(WINDOW): window id # $owner"
    exit 0
  fi
done < "$FAKE_CASE/stack"
echo "WM_TRANSIENT_FOR:  not found."
STUB
cat > "$fake/bin/xwininfo" <<'STUB'
#!/usr/bin/env bash
echo
echo "xwininfo: Window id: 0x50d (the root window) (has no name)"
echo
echo "  Root window id: 0x50d (the root window) (has no name)"
echo "  Parent window id: 0x0 (none)"
echo "     $(wc -l < "$FAKE_CASE/stack") children:"
while read -r id _ size _; do
  echo "     $id \"w\": (\"p\" \"p\")  $size+0+0  +0+0"
done < "$FAKE_CASE/stack"
STUB
chmod +x "$fake/bin/"*

failed=0
# check NAME EXPECTED STACK: EXPECTED is the ids (hex) raised in order, then
# "focus" and the id that gets the keyboard.
check() {
  local name=$1 expected=$2 stack=$3 dir verb=raise want="" id
  dir=$fake/case$((++cases))
  mkdir "$dir"
  printf '%s\n' "$stack" | sed '/^$/d' > "$dir/stack"
  for id in $expected; do
    if [ "$id" = focus ]; then verb=focus; else want+="$verb $((id))"$'\n'; fi
  done
  if ! FAKE_CASE=$dir PATH=$fake/bin:$PATH DISPLAY=:99 "$script" kestan > /dev/null 2> "$dir/err"; then
    echo "FAILED: $name: the script failed: $(cat "$dir/err")"
    failed=1
  elif [ "$(cat "$dir/log")"$'\n' != "$want" ]; then
    echo "FAILED: $name"
    echo "  expected:"; printf '%s' "$want" | sed 's/^/    /'
    echo "  got:"; sed 's/^/    /' "$dir/log"
    failed=1
  else
    echo "ok: $name"
  fi
}
cases=0

check "the archive viewer, as large as the main window, stays over it" \
  "0x400006 0x400010 focus 0x400010" "
0x400010 0x400006 1280x1024 1
0x400006 - 1280x1024 1"

check "the viewer and its calendar under the main window are raised over it in turn" \
  "0x400006 0x400010 0x400015 focus 0x400015" "
0x400006 - 1280x1024 1
0x400015 0x400010 235x227 1
0x200006 - 1280x1024 0
0x400010 0x400006 1280x1024 1"

check "a question over the main window, a notice of its own over both, a hidden window left alone" \
  "0x600006 0x60000d 0x600020 focus 0x600020" "
0x600020 0x600008 582x107 1
0x60000d 0x600006 327x126 1
0x600030 0x600006 400x300 0
0x600008 - 1x1 0
0x600006 - 1024x887 1"

check "two dialogs of the main window keep the order they lie in" \
  "0x400006 0x400012 0x400011 focus 0x400011" "
0x400011 0x400006 300x200 1
0x400012 0x400006 500x400 1
0x400006 - 1280x1024 1"

if [ $failed -ne 0 ]; then exit 1; fi
echo "demo-front: every case passed"
