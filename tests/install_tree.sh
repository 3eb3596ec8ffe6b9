#!/usr/bin/env bash
# Installs the build into a temporary prefix (as `cmake --install` and the
# Debian package do) and checks the tree a technician is told about: the
# programs and tools, the station template made from the demo's files
# without the simulator's meters and the imitators, with the folders its
# settings name, the voice files in each program's Wav folder, the
# autostart entries naming this prefix, the guides with every picture they
# show. Then the installed Ostrel starts on a copy of the template's folder,
# so the program folder (OSTREL_HOME) finds its files in the installed
# layout.
#
#   tests/install_tree.sh CMAKE BUILD_DIR SOURCE_DIR
set -u
cmake=$1 build=$2 source=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0
fail() {
  echo "install tree: $*"
  failures=$((failures + 1))
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "install tree: cmake --install failed"
  exit 1
fi

for p in ostrel kestan prenta zorvek-todgen zorvek-probe; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is missing or not executable"
done

template=$prefix/share/zorvek/template
# Ostrel's folder: the demo's station files, byte for byte, but for the
# settings.
for f in Vekl_Tel.ini Vekl_Pochva.ini TOD.TXT izmerit/Porogi.ini izmerit/WIND1M.KOM \
         izmerit/MDV0M.KOM izmerit/NGO2R.KOM izmerit/PochvaDatch/Datch13.KOM; do
  cmp -s "$source/demo/$f" "$template/ostrel/$f" || fail "template/ostrel/$f differs from demo/$f or is missing"
done
# The settings: the demo's without the simulator's meters (every place
# switched off but the third MOR point, which Ostrel cannot go without; no
# soil sensors), without the built-in imitator as a meter, with the
# raw-frame logs off, the data line on COM1 and without the demo's own
# notes (";;" lines); nothing else changed.
sed -e '/^;;/d' -e '/^\[DATCHIK_MDV2\]\r$/,/^\[/!s/^Kolizmerit=[0-9]*\r$/Kolizmerit=0\r/' \
    -e 's/^PochvaDatch=1\r$/PochvaDatch=0\r/' -e '/^Istochnik_dannih[0-9]*=[Ii][Mm][Ii][Tt]\r$/d' \
    -e 's/^Write_DAT_Files=[0-9]*\r$/Write_DAT_Files=0\r/' -e 's/^\[VELK_ALL\]\r$/&\nPortPDSinopt=1\r/' \
    "$source/demo/Velk2_N.ini" >"$tmp/Velk2_N.ini"
cmp -s "$tmp/Velk2_N.ini" "$template/ostrel/Velk2_N.ini" || fail "template/ostrel/Velk2_N.ini is not the demo's made a template"
[ "$(grep -ac '^Kolizmerit=[1-9]' "$template/ostrel/Velk2_N.ini")" = 1 ] ||
  fail "template/ostrel/Velk2_N.ini: not exactly one meter place in use"
# The imitator (made-up values) is never a meter of a station, not even a
# reserve one of a place switched off.
! LC_ALL=C grep -aiq '^Istochnik_dannih[0-9]*[[:blank:]]*=[[:blank:]]*imit' "$template/ostrel/Velk2_N.ini" ||
  fail "template/ostrel/Velk2_N.ini: the imitator Imit is left as a meter"
# The raw-frame logs off, as a station runs until a meter is looked into.
grep -aqx 'Write_DAT_Files=0.' "$template/ostrel/Velk2_N.ini" ||
  fail "template/ostrel/Velk2_N.ini: the raw-frame logs are not off (Write_DAT_Files=0)"
# Every folder the settings name for the exchange system and the weather
# radar is there (Ostrel makes none of them): the first telegram goes into
# the exchange folder before the exchange system is set up.
for key in ZEFRA_Path Outbox SendErrorBox InBox MRLTelDirectory; do
  value=$(LC_ALL=C sed -n "s/^$key[[:blank:]]*=[[:blank:]]*\(.*\)\r\$/\1/Ip" "$template/ostrel/Velk2_N.ini" | head -n 1)
  if [ -z "$value" ]; then
    fail "template/ostrel/Velk2_N.ini: no $key"
    continue
  fi
  folder=${value//\\//}
  [ -d "$template/ostrel/$folder" ] || fail "template/ostrel/$folder ($key=$value) is missing"
done
for f in kestan/Velk2_d.ini prenta/drive_c/WINDOWS/VELK2_S.ini; do
  sed -e '/^;;/d' -e 's/^ComPortSv=[0-9]*\r$/ComPortSv=1\r/' "$source/demo/$f" >"$tmp/settings"
  cmp -s "$tmp/settings" "$template/$f" || fail "template/$f is not the demo's with ComPortSv=1"
  grep -aq '^ComPortSv=1.$' "$template/$f" || fail "template/$f: no ComPortSv=1"
done
# No note of the demo's script or simulators is left in the template (the
# demo's settings mark them ";;" and the template leaves them out), nor in
# the voice files' phrase table.
notes=$(LC_ALL=C grep -rlIE '^;;|scripts/|docs/|zorvek-(sim|line|comm|radar)|\./run|demo' \
  "$prefix/share/zorvek/template" "$prefix/share/zorvek/voice-prompts/voice-prompts.txt")
[ -z "$notes" ] || fail "a note of the demo is left in the template: $notes"
# Every protocol file of the demo, and nothing of the simulator or of the
# other programs' folders.
(cd "$source/demo" && find izmerit -type f | sort) >"$tmp/demo-izmerit"
(cd "$template/ostrel" && find izmerit -type f | sort) >"$tmp/template-izmerit"
cmp -s "$tmp/demo-izmerit" "$tmp/template-izmerit" || fail "template/ostrel/izmerit/ is not the demo's izmerit/"
for f in simulator kestan prenta voice-prompts.txt; do
  [ ! -e "$template/ostrel/$f" ] || fail "template/ostrel/$f should not be there"
done

# The voice files (when the build made them): every file of the phrase
# table in each program's Wav folder and in voice-prompts/.
cmp -s "$source/demo/voice-prompts.txt" "$prefix/share/zorvek/voice-prompts/voice-prompts.txt" ||
  fail "share/zorvek/voice-prompts/voice-prompts.txt"
if [ -d "$build/voice-prompts" ]; then
  while IFS=$'\t' read -r name _; do
    case "$name" in '' | '#'*) continue ;; esac
    for d in voice-prompts template/ostrel/Wav template/kestan/Wav template/prenta/Wav; do
      [ -s "$prefix/share/zorvek/$d/$name" ] || fail "share/zorvek/$d/$name is missing"
    done
  done <"$source/demo/voice-prompts.txt"
fi

# The autostart entries: each program from this prefix on its station folder.
for p in ostrel kestan prenta; do
  entry=$prefix/share/zorvek/autostart/zorvek-$p.desktop
  home=$(tr '[:lower:]' '[:upper:]' <<<"$p")_HOME
  if [ ! -f "$entry" ]; then
    fail "share/zorvek/autostart/zorvek-$p.desktop is missing"
    continue
  fi
  grep -qx "Exec=sh -c \"exec env TZ=UTC $home=/srv/zorvek/$p $prefix/bin/$p 2>>/srv/zorvek/$p/errors.log\"" "$entry" ||
    fail "zorvek-$p.desktop: its Exec line does not start $prefix/bin/$p on /srv/zorvek/$p"
  grep -qx "Type=Application" "$entry" || fail "zorvek-$p.desktop: no Type=Application"
done

# The guides, and every picture they show.
doc=$prefix/share/doc/zorvek
[ -f "$doc/README.md" ] || fail "share/doc/zorvek/README.md is missing"
for g in README observer controller forecaster technician; do
  [ -f "$doc/guide/$g.md" ] || fail "share/doc/zorvek/guide/$g.md is missing"
done
for img in $(grep -ho '(img/[^)]*\.png)' "$doc"/guide/*.md | tr -d '()' | sort -u); do
  [ -f "$doc/guide/$img" ] || fail "share/doc/zorvek/guide/$img is missing"
done

# The installed Ostrel on a copy of the template's folder, its data line
# (COM1) and its one meter (the third MOR point's, COM14) on paths that are
# no device, so that no serial port of this machine is touched.
cp -R "$template/ostrel" "$tmp/station"
printf 'COM1=%s\r\nCOM14=%s\r\n' "$tmp/no-line" "$tmp/no-meter" >>"$tmp/station/Velk2_N.ini"
if ! "$source/tests/programs_smoke.sh" "$prefix/bin/ostrel" "$tmp/station" >"$tmp/ostrel.log" 2>&1; then
  cat "$tmp/ostrel.log"
  fail "the installed ostrel did not start and end on a copy of template/ostrel"
fi

if ((failures)); then
  echo "install tree: $failures fault(s)"
  exit 1
fi
echo "install tree: the tree under the prefix is complete"
