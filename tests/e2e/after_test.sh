#!/usr/bin/env bash
# Started by tmux_harness.sh apart from the test: waits until the test's shell
# PID has gone, however it ended, then ends the tmux server of SOCKET (whose
# panes' programs end with it), removes SCRATCH, and the shared memory of
# faketime runs that are gone.
# Usage: after_test.sh PID SOCKET SCRATCH
pid=$1 socket=$2 scratch=$3
tail --pid="$pid" -f /dev/null
[ -S "$socket" ] && tmux -S "$socket" kill-server
rm -rf "$scratch"
sleep 1
for file in /dev/shm/faketime_shm_* /dev/shm/sem.faketime_sem_*; do
  [ -e "$file" ] && [ ! -e "/proc/${file##*_}" ] && rm -f "$file"
done
exit 0
