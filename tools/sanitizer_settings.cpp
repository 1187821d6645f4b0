// Linked into sanitizer builds only, so that a program run by hand behaves as it does under ./check.
extern "C" {

// The GL driver is unloaded on the way out, and all that its globals pointed to would then be reported as
// leaked, by code that no longer has a name to suppress.
int dlclose(void*) {
    return 0;
}

// Fontconfig holds some of its memory by offsets, which the leak checker does not take for pointers.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The runtime guesses the bounds of a loaded library's thread-local storage, and a wrong guess crashes the
// leak checker.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
