/*
 * Looks a program up on PATH and runs it as a child process, waiting until it ends. The child gets
 * this process's environment, and its standard error stays connected, so its complaints remain
 * visible.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace lagoonetta::assets {

std::string findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty entry in PATH, as between the colons of "/bin::/usr/bin", means the current
        // directory.
        auto candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

int runTool(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    // The pointers borrow the text of program and args, which outlives the spawn call.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so strerror gets rc and not errno.
    if (rc != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs; only other errors end it.
        if (errno != EINTR) throw std::runtime_error("lost track of " + program);
    }
    if (!WIFEXITED(status)) throw std::runtime_error(program + " was stopped (status " + std::to_string(status) + ")");
    return WEXITSTATUS(status);
}

}  // namespace lagoonetta::assets
