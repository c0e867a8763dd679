#!/bin/sh
# hwsim run SCENARIO, saved, against the file: every line of the file comes
# back, in its order (the host's own lines may be added, and the date line
# changes in its number only).
#   round_trip.sh HWSIM SCENARIO_FILE
set -e
out=round_trip_saved.scn
"$1" run "$2" --frames 5 --save "$out" >/dev/null
awk -v saved="$out" '
  function shape(l) { if (l ~ /^  Date MJD /) return "  Date MJD #"; return l }
  BEGIN { n = 0; while ((getline l < saved) > 0) out[++n] = shape(l); at = 1 }
  /^[ \t]*$/ { next }
  { want = shape($0); while (at <= n && out[at] != want) at++
    if (at > n) { print "lost or out of order: " $0; bad = 1; exit 1 }
    at++ }
  END { exit bad }' "$2"
echo "every line came back"
