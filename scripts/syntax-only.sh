#!/usr/bin/env bash
# Compiler launcher of the build that is only compiled (CompileCheck): the compiler, through the
# compiler cache, reads and checks each source but generates no code, which is most of its time on
# test sources. The object it would have written is touched so that the build tool counts the step
# done. Precompiled headers are still made in full: the checks read them.
# Usage (by CMake): syntax-only.sh ccache COMPILER ARGS...
set -euo pipefail
args=("$@")
out=
for ((i = 0; i < ${#args[@]} - 1; i++)); do
  [ "${args[i]}" = -o ] && out=${args[i + 1]}
done
case " $* " in
*" c++-header "* | *" c-header "*) exec "$@" ;;
esac
"$@" -fsyntax-only
touch "$out"
