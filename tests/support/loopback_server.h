// A real HTTP server on a free port of the loopback address. A path that was given no reply answers 404.
//
//     LoopbackServer server;
//     server.serve("/list.xml", {.body = "<LOAD/>"});
//     config.hosts.promo = server.address();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hm::test {

class LoopbackServer {
public:
    enum class Delivery {
        Whole,
        UnknownLength,  // all of the body, with no length stated
        CutShort,       // half of it, and then the connection closes
        Stalled,        // half of it, and then nothing until release()
    };

    struct Reply {
        int status = 200;
        std::string body;
        Delivery delivery = Delivery::Whole;
        std::string redirectTo;
    };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> fields;  // of the query or the form, unescaped
    };

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:port", followed by `path`.
    std::string address(const std::string& path = "") const;

    // For any method, in place of the path's earlier reply.
    void serve(const std::string& path, Reply reply);

    // Lets stalled replies finish, now and from now on.
    void release();

    // Whether a stalled reply is being held back. It stays so after the client has given up, until release().
    bool stalling() const;

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hm::test
