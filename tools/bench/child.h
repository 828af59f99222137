// A program started for measuring, and ended with this object.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hm::bench {

class Child {
public:
    explicit Child(std::vector<std::string> command);
    Child(const Child&) = delete;
    ~Child();

    // Reads its standard error up to a line that holds `marker`, and returns the rest of that line.
    std::string awaitLine(std::string_view marker);

    double cpuSeconds() const;
    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    FILE* log_ = nullptr;
};

double peakMegabytes(pid_t process);

}  // namespace hm::bench
