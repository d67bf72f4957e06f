// Fontconfig keeps its configuration and font caches for the life of the process on purpose;
// the leak checker of sanitizer builds would report them after every test run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
