#!/usr/bin/env bash
# After a failed test run: each failed test's failure lines (assertions with their values,
# sanitizer reports, crashes), printed last so that they survive a log cut to its head
# and tail.
#
#   scripts/resumen_fallos.sh build/test
set -uo pipefail
temporal=${1:?build directory}/Testing/Temporary
[ -s "$temporal/LastTestsFailed.log" ] || exit 0
echo
echo "==== Why each test failed ===="
while IFS=: read -r _ nombre; do
  echo "---- $nombre"
  awk -v nombre="$nombre" '
    $0 ~ ("^[0-9]+/[0-9]+ Testing: ") { dentro = (substr($0, index($0, ": ") + 2) == nombre); resto = 0; next }
    !dentro { next }
    /<end of output>/ { dentro = 0; next }
    /: Failure$|^\[  FAILED  \]|runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer|^SUMMARY: |terminate called|Segmentation fault|Timeout|what\(\):/ { resto = 12 }
    resto > 0 { print; resto-- }
  ' "$temporal/LastTest.log" | head -n 150
done < "$temporal/LastTestsFailed.log"
