/*
 * Runs the asset packer as a child process and returns its exit status with all it printed. The
 * output goes to a file in a scratch folder and is read once the child has ended, so there is no
 * pipe that could fill up and block it. Scratch folders start empty and are deleted by their
 * destructor.
 */
#include "run_asset_pack.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace lagoonetta::assets::testing {
namespace fs = std::filesystem;

RunResult runAssetPack(const std::vector<std::string>& args) {
    ScratchDir capture("capture");
    const auto log = capture.path() / "output.txt";
    // The pointers borrow from args, and posix_spawn needs the closing null.
    std::vector<char*> argv{const_cast<char*>(ASSET_PACK_EXE)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open above, so that both streams share one file position and interleave.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    RunResult result;
    int rc = posix_spawn(&pid, ASSET_PACK_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The status is still -1 here.
    if (rc != 0) return result;
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

ScratchDir::ScratchDir(const std::string& name) {
    static int counter = 0;
    // The process id separates parallel test programs, the counter the folders within one.
    path_ = fs::temp_directory_path() /
            ("asset_tests-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name);
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace lagoonetta::assets::testing
