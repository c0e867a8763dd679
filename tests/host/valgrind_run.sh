#!/bin/sh
# hwsim run under valgrind memcheck: no error and no byte lost (definitely,
# indirectly or possibly), and hwsim's own exit code as expected, or the test
# fails. Skipped (exit 77) without valgrind.
#   valgrind_run.sh EXPECTED_EXIT HWSIM ARGS...
if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind not found: memcheck of hwsim run skipped"
  exit 77
fi
expected=$1
shift
# A 32-bit build needs the 32-bit C library's symbols (libc6-dbg:i386) for
# valgrind to start at all.
if ! valgrind --quiet "$1" --help >/dev/null 2>&1; then
  echo "valgrind cannot run this build of hwsim (for a 32-bit build: libc6-dbg:i386): memcheck skipped"
  exit 77
fi
valgrind --quiet --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 "$@"
status=$?
if [ "$status" -eq 99 ]; then
  echo "memcheck found errors or lost memory (above)"
  exit 1
fi
if [ "$status" -ne "$expected" ]; then
  echo "hwsim exited with $status, expected $expected"
  exit 1
fi
