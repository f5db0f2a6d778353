# shellcheck shell=bash
# The failure of every package test but those on the X-session harness,
# which has its own: fail WHY says FAIL and why on standard error, then each
# log in the folder $logs, where the test keeps them, that has anything in
# it, and ends the test with code 1.
logs=''

fail() {
  local log
  echo "FAIL: $*" >&2
  if [[ -n $logs ]]; then
    for log in "$logs"/*.log; do
      [[ ! -s $log ]] || { echo "--- $log" >&2; cat "$log" >&2; }
    done
  fi
  exit 1
}
