// Things the services have to tell the player, such as a full disk. They wait here until the application
// takes them and shows them as toasts. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hm {

class Notices {
public:
    void post(std::string message);

    // Every service that fails to write calls this; the player hears of it once a run.
    void cannotWrite(std::string_view reason);

    std::vector<std::string> take() { return std::exchange(waiting_, {}); }

private:
    std::vector<std::string> waiting_;
    bool toldCannotWrite_ = false;
};

}  // namespace hm
