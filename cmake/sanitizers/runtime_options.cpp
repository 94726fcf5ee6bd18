// The sanitizers' run-time settings, built into every executable of a
// sanitized build so that ctest, the program and the benchmarks all run with
// them. ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS in the environment are
// read afterwards and override single settings.

extern "C" {

// Stop at the first error; look for leaks at exit; check the order in which
// globals are initialised; catch use of a returned function's stack.
const char *__asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
           ":detect_stack_use_after_return=1";
}

// Leaks inside Qt and the system libraries are not ours: see the file.
const char *__lsan_default_options()
{
    return "suppressions=" QUORVEL_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char *__ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

}
