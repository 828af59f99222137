/*
 * Runs a program as a child process and measures it from outside. The constructor puts a pipe in
 * place of the program's standard error, awaitLine reads that pipe to learn how far the program
 * has got, and the destructor kills it. Processor time and peak memory are asked of the system by
 * process id, so they must be read while the Child exists.
 */
#include "tools/bench/child.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace hm::bench {

Child::Child(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC keeps both ends out of the new program; the copy that adddup2 makes as its
    // standard error stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // posix_spawn does not search PATH, so the first word must be a path to the program.
    const int error = posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, the reader would see no end of file after the program ended, and
    // awaitLine would hang.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    log_ = fdopen(ends[0], "r");
}

Child::~Child() {
    kill(id_, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(id_, nullptr, 0);
    std::fclose(log_);
}

std::string Child::awaitLine(std::string_view marker) {
    // Lines before the marker are dropped, so markers must be awaited in the order they are
    // written.
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, log_);) {
        const std::string line = buffer;
        if (const size_t at = line.find(marker); at != line.npos) return line.substr(at + marker.size());
    }
    throw std::runtime_error(fmt::format("a program ended before it said \"{}\"", marker));
}

double Child::cpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

double peakMegabytes(pid_t process) {
    // VmHWM is the peak resident memory in kilobytes: 204800 gives 200.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    throw std::runtime_error("cannot read a program's peak memory");
}

}  // namespace hm::bench
