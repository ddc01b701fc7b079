// The Java VM takes SIGSEGV for its own use (null checks, safepoints), so
// the address sanitizer must leave that signal alone. ctest sets the same
// through ASAN_OPTIONS; this covers running the binary by hand. Unused in
// builds without the sanitizer.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }
