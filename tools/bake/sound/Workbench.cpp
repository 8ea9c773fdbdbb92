/*
 * Runs other programs in a temporary folder that lasts as long as its Workbench. run() spawns the
 * program through start(), waits for it in succeeds(), and only then reads the log that took its
 * output, so the log is complete.
 */
#include "bake/sound/Workbench.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace vellmoor::bake {
namespace {

constexpr const char* logName = "output.log";

pid_t start(std::vector<std::string>& command, const std::filesystem::path& folder) {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order. The folder comes first because the log's name is relative to
    // it, and stdout is redirected before stderr is made a copy of it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logName, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    return child;
}

bool succeeds(pid_t child) {
    int status = 0;
    // A signal may interrupt the wait, which is then taken up again. A child killed by a signal
    // counts as failed.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

Workbench::Workbench() {
    auto pattern = (std::filesystem::temp_directory_path() / "vellmoor-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    folder = pattern;
}

Workbench::~Workbench() {
    // A destructor must not throw, so a folder that can't be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Workbench::write(const std::string& name, const std::string& text) const {
    std::ofstream file(path(name));
    // Flushing here brings a full disk to light before a program reads the file.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path(name).string());
}

std::string Workbench::run(std::vector<std::string> command) const {
    const bool succeeded = succeeds(start(command, folder));
    std::ifstream log(path(logName));
    std::string output(std::istreambuf_iterator<char>(log), {});
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed:\n{}", command.front(), output));
    return output;
}

} // namespace vellmoor::bake
