/* Fault injection for the write paths, loaded with LD_PRELOAD: fails the Nth call of one kind
 * (open, write, a short write, fsync/fdatasync, close, fchmod, rename, link) made on a file
 * inside one folder, and notes in a log that it did. Other files (the program itself, its
 * libraries, standard output) are never touched.
 *
 *   SWATCHCRAFT_FAULT_DIR   the folder (absolute)
 *   SWATCHCRAFT_FAULT_CALL  open | write | short | sync | close | fchmod | rename | link
 *   SWATCHCRAFT_FAULT_NTH   which call of that kind fails, from 1
 *   SWATCHCRAFT_FAULT_LOG   a file outside the folder that gets one line per injected fault
 *
 * Or it stops the process (SIGSTOP) once the bytes written to files inside the folder reach a
 * count, so that a test can kill it at an exact point of a write:
 *
 *   SWATCHCRAFT_STOP_AT     the count; 0 stops at the first such write, before its bytes
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

static const char* folder;
static size_t folder_length;
static const char* wanted;
static long nth;
static long seen;
static const char* log_path;
static long long stop_at = -1;
static long long written;

__attribute__((constructor)) static void configure(void) {
  folder = getenv("SWATCHCRAFT_FAULT_DIR");
  wanted = getenv("SWATCHCRAFT_FAULT_CALL");
  const char* n = getenv("SWATCHCRAFT_FAULT_NTH");
  log_path = getenv("SWATCHCRAFT_FAULT_LOG");
  nth = n ? atol(n) : 0;
  folder_length = folder ? strlen(folder) : 0;
  const char* stop = getenv("SWATCHCRAFT_STOP_AT");
  if (stop) stop_at = atoll(stop);
}

/* Compares text only: links and ".." are not resolved, and a relative path is first joined to the
   working directory. */
static int inside(const char* path) {
  if (!folder || !path) return 0;
  char absolute[8192];
  if (path[0] != '/') {
    if (!getcwd(absolute, sizeof absolute - 1)) return 0;
    size_t used = strlen(absolute);
    snprintf(absolute + used, sizeof absolute - used, "/%s", path);
    path = absolute;
  }
  /* The character after the prefix must end the name or be a slash: for folder /t/files,
     /t/files/a and /t/files match but /t/files2/a does not. */
  return strncmp(path, folder, folder_length) == 0 && (path[folder_length] == '/' || path[folder_length] == 0);
}

/* Asks /proc for the descriptor's path, so the hooks need no table of open files. readlink does
   not terminate its result, hence the spare byte and the zero written below. */
static int inside_fd(int fd) {
  char link[64], target[8192];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return 0;
  target[length] = 0;
  return inside(target);
}

/* True when this call is the one to fail. */
static int strike(const char* kind, int is_inside) {
  if (!is_inside || !wanted || strcmp(kind, wanted) != 0) return 0;
  if (__atomic_add_fetch(&seen, 1, __ATOMIC_SEQ_CST) != nth) return 0;
  if (log_path) {
    const int fd = (int)syscall(SYS_openat, AT_FDCWD, log_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
      char line[128];
      const int n = snprintf(line, sizeof line, "%s %ld\n", kind, nth);
      (void)!syscall(SYS_write, fd, line, (size_t)n);
      syscall(SYS_close, fd);
    }
  }
  return 1;
}

#define REAL(name, type)   \
  static type real_##name; \
  if (!real_##name) real_##name = (type)dlsym(RTLD_NEXT, #name)

static int open_common(int dirfd, const char* path, int flags, mode_t mode) {
  typedef int (*openat_t)(int, const char*, int, ...);
  REAL(openat, openat_t);
  if (strike("open", (dirfd == AT_FDCWD || path[0] == '/') && inside(path))) {
    errno = EIO;
    return -1;
  }
  return real_openat(dirfd, path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
  va_end(args);
  return open_common(AT_FDCWD, path, flags, mode);
}
/* Programs built for large files may bind to this symbol instead of open, so it needs a hook of
   its own. */
int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
  va_end(args);
  return open_common(AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
  va_end(args);
  return open_common(dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
  va_end(args);
  return open_common(dirfd, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
  typedef ssize_t (*write_t)(int, const void*, size_t);
  REAL(write, write_t);
  const int in = fd > 2 && inside_fd(fd);
  if (strike("write", in)) {
    errno = ENOSPC;
    return -1;
  }
  if (size > 1 && strike("short", in)) return real_write(fd, data, size / 2);
  if (in && stop_at >= 0 && written <= stop_at && stop_at <= written + (long long)size) {
    /* Up to the stop point, then stopped for good: the rest is never written. */
    const ssize_t done = stop_at > written ? real_write(fd, data, (size_t)(stop_at - written)) : 0;
    if (done > 0) written += done;
    stop_at = -1;
    raise(SIGSTOP);
    return done > 0 ? done : real_write(fd, data, size);
  }
  const ssize_t done = real_write(fd, data, size);
  if (in && done > 0) written += done;
  return done;
}

int fsync(int fd) {
  typedef int (*sync_t)(int);
  REAL(fsync, sync_t);
  if (strike("sync", inside_fd(fd))) {
    errno = EIO;
    return -1;
  }
  return real_fsync(fd);
}

/* Counts together with fsync: after one fsync in the folder, an fdatasync there is number 2. */
int fdatasync(int fd) {
  typedef int (*sync_t)(int);
  REAL(fdatasync, sync_t);
  if (strike("sync", inside_fd(fd))) {
    errno = EIO;
    return -1;
  }
  return real_fdatasync(fd);
}

int close(int fd) {
  typedef int (*close_t)(int);
  REAL(close, close_t);
  const int in = fd > 2 && inside_fd(fd);
  const int result = real_close(fd);
  if (strike("close", in)) { /* as on Linux: the descriptor is gone all the same */
    errno = EIO;
    return -1;
  }
  return result;
}

int fchmod(int fd, mode_t mode) {
  typedef int (*fchmod_t)(int, mode_t);
  REAL(fchmod, fchmod_t);
  if (strike("fchmod", inside_fd(fd))) {
    errno = EPERM;
    return -1;
  }
  return real_fchmod(fd, mode);
}

/* Counted as "fchmod", so a writer that sets the mode by path is caught too. */
int chmod(const char* path, mode_t mode) {
  typedef int (*chmod_t)(const char*, mode_t);
  REAL(chmod, chmod_t);
  if (strike("fchmod", inside(path))) {
    errno = EPERM;
    return -1;
  }
  return real_chmod(path, mode);
}

int rename(const char* from, const char* to) {
  typedef int (*rename_t)(const char*, const char*);
  REAL(rename, rename_t);
  /* Judged by the destination, the file being replaced. The real call is skipped on a strike, so
     both names stay as they were. */
  if (strike("rename", inside(to))) {
    errno = EIO;
    return -1;
  }
  return real_rename(from, to);
}

int renameat(int fromdir, const char* from, int todir, const char* to) {
  typedef int (*renameat_t)(int, const char*, int, const char*);
  REAL(renameat, renameat_t);
  if (strike("rename", inside(to))) {
    errno = EIO;
    return -1;
  }
  return real_renameat(fromdir, from, todir, to);
}

int renameat2(int fromdir, const char* from, int todir, const char* to, unsigned flags) {
  typedef int (*renameat2_t)(int, const char*, int, const char*, unsigned);
  REAL(renameat2, renameat2_t);
  if (strike("rename", inside(to))) {
    errno = EIO;
    return -1;
  }
  return real_renameat2(fromdir, from, todir, to, flags);
}

int link(const char* from, const char* to) {
  typedef int (*link_t)(const char*, const char*);
  REAL(link, link_t);
  if (strike("link", inside(to))) {
    errno = EIO;
    return -1;
  }
  return real_link(from, to);
}

/* The new name decides here, since the source may lie elsewhere: an unnamed temporary file can be
   linked in from a /proc/self/fd path. */
int linkat(int fromdir, const char* from, int todir, const char* to, int flags) {
  typedef int (*linkat_t)(int, const char*, int, const char*, int);
  REAL(linkat, linkat_t);
  if (strike("link", inside(to))) {
    errno = EIO;
    return -1;
  }
  return real_linkat(fromdir, from, todir, to, flags);
}
