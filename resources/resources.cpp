// The resources target carries compiled-in files only; this unit gives the
// static library an object of its own.
namespace resources {
int linked = 1;
}
