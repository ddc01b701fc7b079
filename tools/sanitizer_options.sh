# Sourced by everything that runs a sanitizer build (make test-asan, the
# monkey, the fuzzers), so they all stop on the same faults. Leaks count;
# the embedded Java VM handles its own SIGSEGVs, so the sanitizer leaves
# that signal alone. Set either variable beforehand to override.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:handle_segv=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
