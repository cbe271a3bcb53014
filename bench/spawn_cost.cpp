// Runs a program and prints the CPU time (user and system, milliseconds) and
// peak resident memory (KiB) of its process, as "CPU_MS RSS_KIB". Spawned
// from this small process, the child's peak is its own: one forked from a
// large one (a Python script) would count the parent's pages from before exec.
//   spawn_cost [--stdin FILE] PROGRAM [ARG...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    int first = 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (argc > 2 && std::strcmp(argv[1], "--stdin") == 0) {
        posix_spawn_file_actions_addopen(&actions, 0, argv[2], O_RDONLY, 0);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: spawn_cost [--stdin FILE] PROGRAM [ARG...]\n");
        return 2;
    }
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args(argv + first, argv + argc);
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) return 2;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    const double ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%.3f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
