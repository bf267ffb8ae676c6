# Waiting in the real-window tests for something the program under test
# does, never for a length of time: a loaded machine only makes it take
# longer. Sourced by a test script, which defines fail() and sets pid to the
# program it watches (left empty, nothing is watched).
#   wait_until <what> <command> [args...]
# Runs the command every tenth of a second until it succeeds. Fails with
# "what" when the watched program has ended first, or after $patience
# seconds (120 unless the script sets another), far beyond what the slowest
# run ever took, so that a program gone astray still ends with a message
# before the test's own time limit.
patience=${patience:-120}
pid=${pid:-}
wait_until() {
    local what=$1
    shift
    local deadline=$(( $(date +%s) + patience ))
    until "$@"; do
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            fail "the program ended while waiting for $what"
        fi
        [ "$(date +%s)" -lt "$deadline" ] || fail "waited ${patience}s for $what"
        sleep 0.1
    done
}
